/*
 * Exercises the desktop reminder center and the advertising identifier against real files in a
 * scratch folder. Reminders sent to one center are loaded by a second one built on the same
 * folder, so the record file is the state they share. The timer programs are replaced through PATH
 * by small scripts that log their arguments, which lets a test compare whole command lines. A
 * parameterized suite puts a FIFO or an endless device where a data file belongs and expects a log
 * line and a fresh file, not a hang.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/desktop/AdvertisingId.h"
#include "platform/desktop/DesktopNotificationCenter.h"
#include "support/LogCapture.h"
#include "support/ScratchDir.h"

namespace {
// Two calls with the same folder act as two runs of the game, since both centers use one record
// file. The last option stays false here; the timer test sets it to true when it wants the timer
// programs called.
DesktopNotificationCenter Recording(const ScratchDir& dir) {
    return DesktopNotificationCenter({dir.path() / DesktopNotificationCenter::kFileName, dir.path(), false});
}

TEST(DesktopNotificationCenterTest, ScheduledRemindersOutliveTheRunUntilCancelled) {
    ScratchDir dir;
    {
        // The inner block ends this center's life first, so whatever is found afterwards must have
        // come from the file.
        auto center = Recording(dir);
        center.RegisterChannel(
            {"default_channel", "Default Channel", "Generic notifications", NotificationImportance::High});
        center.Send({"How is Anna?", "Come and see", "heart", "heart", "default_channel", "2026-01-01 11:30:00"});
        // Quotes, a semicolon and a command substitution must come back from the record character
        // for character.
        center.Send(
            {"Title \"quoted\"; rm -rf ~", "$(text)", "star", "star", "default_channel", "2026-01-01 17:30:00"});
        EXPECT_EQ(center.Pending().size(), 2u);
        EXPECT_EQ(center.channels().size(), 1u);
    }
    auto record = DesktopNotificationCenter::ReadRecord(dir.path() / DesktopNotificationCenter::kFileName);
    ASSERT_EQ(record.size(), 2u);
    EXPECT_EQ(record[1].title, "Title \"quoted\"; rm -rf ~");
    EXPECT_EQ(record[1].text, "$(text)");
    auto next = Recording(dir);
    EXPECT_EQ(next.Pending().size(), 2u);
    // Cancelling has to empty both the list in memory and the file, or the next run would load the
    // reminders again.
    next.CancelAll();
    EXPECT_TRUE(next.Pending().empty());
    EXPECT_TRUE(DesktopNotificationCenter::ReadRecord(dir.path() / DesktopNotificationCenter::kFileName).empty());
}

TEST(DesktopNotificationCenterTest, AnUnreadableRecordIsIgnoredWithALogLine) {
    ScratchDir dir;
    // The object is never closed, so the text is not valid JSON and cannot be parsed.
    dir.Write(DesktopNotificationCenter::kFileName, "{\"reminders\": 3");
    LogCapture log;
    auto center = Recording(dir);
    EXPECT_TRUE(center.Pending().empty());
    EXPECT_TRUE(log.Has(LogLevel::Error, "is unreadable"));
    // Sending after the failed load must replace the broken text: a new center then reads exactly
    // one reminder.
    center.Send({"t", "d", "heart", "heart", "default_channel", "2026-01-01 12:00:00"});
    EXPECT_EQ(Recording(dir).Pending().size(), 1u);
}

// Stand-ins for the desktop's timer programs: each writes its arguments, one a
// line, to <bin>/<name>.calls. PATH finds them first while the object lives.
class FakeTimerPrograms {
public:
    // In each script "$0" is the path it was started by, so the calls file lands beside it. printf
    // repeats its format for every argument, which keeps an argument with spaces on one line, and
    // ">>" lets several calls add up.
    explicit FakeTimerPrograms(const ScratchDir& dir) : bin_(dir.path() / "bin") {
        for (const char* name : {"systemd-run", "systemctl", "notify-send"}) {
            std::filesystem::path program =
                dir.Write(std::filesystem::path("bin") / name, "#!/bin/sh\nprintf '%s\\n' \"$@\" >> \"$0.calls\"\n");
            // Without the execute permission the PATH search would pass over the scripts.
            std::filesystem::permissions(program, std::filesystem::perms::owner_all);
        }
        const char* path = std::getenv("PATH");
        saved_ = path ? path : "";
        setenv("PATH", (bin_.string() + ":/usr/bin:/bin").c_str(), 1);
    }
    ~FakeTimerPrograms() { setenv("PATH", saved_.c_str(), 1); }
    // A program that was never run has no calls file. The stream then fails to open, the loop ends
    // at once and the result is empty.
    std::vector<std::string> Calls(const char* name) const {
        std::ifstream in(bin_ / (std::string(name) + ".calls"));
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    const std::filesystem::path& bin() const { return bin_; }

private:
    std::filesystem::path bin_;
    std::string saved_;
};

TEST(DesktopNotificationCenterTest, ATimerRunsTheNotifierWithTheTextsAsArgumentsAndOnlyOwnTimersAreStopped) {
    ScratchDir dir;
    FakeTimerPrograms programs(dir);
    std::filesystem::path record = dir.path() / DesktopNotificationCenter::kFileName;
    {
        DesktopNotificationCenter center({record, dir.path(), true});
        center.Send({"Anna; rm -rf ~", "$(text) `x`", "heart", "heart", "default_channel", "2026-01-01 17:30:00"});
    }
    // The unit name carries the digits of the fire time, so 17:30:00 ends as 173000. The texts
    // follow "--", where a leading dash no longer makes an option, and each is its own argument,
    // so no shell expands them.
    const std::vector<std::string> expected = {"--user",
                                               "--quiet",
                                               "--collect",
                                               "--unit=tendrell-reminder-20260101173000-0",
                                               "--on-calendar=2026-01-01 17:30:00",
                                               "--timer-property=AccuracySec=1s",
                                               (programs.bin() / "notify-send").string(),
                                               "--app-name=Tendrell",
                                               "--icon=" + (dir.path() / "heart.png").string(),
                                               "--",
                                               "Anna; rm -rf ~",
                                               "$(text) `x`"};
    EXPECT_EQ(programs.Calls("systemd-run"), expected);
    EXPECT_TRUE(programs.Calls("notify-send").empty());  // the timer runs it later, not the game

    // A record edited to name other units: those are left alone, with a log line.
    std::ifstream in(record);
    std::stringstream text;
    text << in.rdbuf();
    std::string edited = text.str();
    ASSERT_NE(edited.find("tendrell-reminder-20260101173000-0"), std::string::npos) << edited;
    // Swaps the first bracket for a bracket plus three entries and a comma, so the original
    // reminder becomes the fourth. The last of the three has just the prefix of a unit name with
    // nothing after it.
    edited.replace(edited.find('['), 1,
                   R"([{"fireTime":"x","unit":"--force"},{"fireTime":"y","unit":"sshd.service"},)"
                   R"({"fireTime":"z","unit":"tendrell-reminder-"},)");
    dir.Write(DesktopNotificationCenter::kFileName, edited);
    LogCapture log;
    DesktopNotificationCenter next({record, dir.path(), true});
    EXPECT_EQ(next.Pending().size(), 4u);
    // All four entries stay pending, but three of the unit names are refused, each with its own
    // line.
    EXPECT_EQ(log.Count(LogLevel::Error, "which is not a reminder's"), 3);
    next.CancelAll();
    // The log holds the arguments of one call. A stop for any refused unit would add lines and
    // fail the comparison.
    EXPECT_EQ(programs.Calls("systemctl"),
              (std::vector<std::string>{"--user", "stop", "tendrell-reminder-20260101173000-0.timer"}));
    EXPECT_TRUE(next.Pending().empty());
}

TEST(AdvertisingIdTest, ARandomIdentifierIsKeptPerInstallUntilReset) {
    ScratchDir dir;
    std::string first = AdvertisingId::Get(dir.path());
    EXPECT_TRUE(AdvertisingId::IsWellFormed(first)) << first;
    // Index 14 opens the third group: eight digits, a dash, four digits and a dash come before it.
    EXPECT_EQ(first[14], '4');  // a random (version 4) identifier
    EXPECT_EQ(AdvertisingId::Get(dir.path()), first);
    std::string reset = AdvertisingId::Reset(dir.path());
    EXPECT_NE(reset, first);
    EXPECT_EQ(AdvertisingId::Get(dir.path()), reset);
    // Six pairs with colons are not a well-formed identifier, so the stored value must be
    // replaced, not returned.
    dir.Write(AdvertisingId::kFileName, "00:11:22:33:44:55\n");
    std::string replaced = AdvertisingId::Get(dir.path());
    EXPECT_TRUE(AdvertisingId::IsWellFormed(replaced));
    EXPECT_NE(replaced, reset);
}
}  // namespace

namespace {
// The desktop's own files in the data folder, with something else at their
// path: a FIFO blocked the start, an endless device filled the memory.
struct Occupant {
    const char* name;
    void (*place)(const std::filesystem::path&);
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the raw bytes
// of the struct.
void PrintTo(const Occupant& occupant, std::ostream* out) { *out << occupant.name; }

const Occupant kOccupants[] = {
    {"Fifo", [](const std::filesystem::path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
    {"EndlessDevice", [](const std::filesystem::path& path) { std::filesystem::create_symlink("/dev/zero", path); }},
};

class DesktopFileOccupiedTest : public ::testing::TestWithParam<Occupant> {};

TEST_P(DesktopFileOccupiedTest, TheRemindersRecordIsIgnoredWithALogLineAndWrittenAnew) {
    ScratchDir dir;
    // The occupant must be in place before the center is built, because the record is read at
    // construction.
    GetParam().place(dir.path() / DesktopNotificationCenter::kFileName);
    LogCapture log;
    auto center = Recording(dir);
    EXPECT_TRUE(center.Pending().empty());
    EXPECT_TRUE(log.Has(LogLevel::Error, "is unreadable")) << log.All();
    center.Send({"t", "d", "heart", "heart", "default_channel", "2026-01-01 12:00:00"});
    // A second center can read the reminder back only if a readable record has taken the
    // occupant's place.
    EXPECT_EQ(Recording(dir).Pending().size(), 1u);
}

TEST_P(DesktopFileOccupiedTest, TheAdvertisingIdentifierIsMadeAfreshWithALogLine) {
    ScratchDir dir;
    GetParam().place(dir.path() / AdvertisingId::kFileName);
    LogCapture log;
    EXPECT_TRUE(AdvertisingId::IsWellFormed(AdvertisingId::Get(dir.path())));
    EXPECT_TRUE(log.Has(LogLevel::Error, "not a regular file")) << log.All();
}

// The names become part of the test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Paths, DesktopFileOccupiedTest, ::testing::ValuesIn(kOccupants),
                         [](const auto& test) { return std::string(test.param.name); });
}  // namespace
