/*
 * Checks the content host's rules without a game or a server: which addresses count as hosts, how
 * a folder becomes a file address, and which digest entries are kept. Bad input is expected to
 * give false, a warning or an empty result.
 */
#include <gtest/gtest.h>

#include "content/ContentHost.h"
#include "support/LogCapture.h"
#include "support/ScratchDir.h"

namespace {
// The setting may only name an https host; the command line may also name
// a plain http or file host (tests, testers). Nothing else is a host.
TEST(ContentHost, WhichAddressesAreHosts) {
    const struct {
        const char* url;
        bool asSetting;
        bool asOption;
    } cases[] = {
        {"https://cdn.example.com/tendrell/", true, true},
        {"http://127.0.0.1:8080/bundles/", false, true},
        {"file:///srv/content-host/", false, true},
        {"file://relative/path", false, false},
        {"ftp://example.com/", false, false},
        {"https://", false, false},
        {"", false, false},
        {"javascript:alert(1)", false, false},
    };
    // Each address is judged twice, with false for the setting and true for the command line.
    for (const auto& c : cases) {
        EXPECT_EQ(ContentHost::IsHostUrl(c.url, false), c.asSetting) << c.url;
        EXPECT_EQ(ContentHost::IsHostUrl(c.url, true), c.asOption) << c.url;
    }
}

TEST(ContentHost, AFolderBecomesAnEscapedFileAddress) {
    // The space becomes %20, the two UTF-8 bytes of ä become %C3%A4, and # becomes %23 because it
    // would otherwise begin a fragment. Slashes stay, and one is added at the end so that a bundle
    // name can follow directly.
    EXPECT_EQ(ContentHost::FolderUrl("/srv/content host/ä#1"), "file:///srv/content%20host/%C3%A4%231/");
    ContentHost host(ContentHost::FolderUrl("/srv/bundles"), {});
    EXPECT_TRUE(host.readsFiles());
    EXPECT_EQ(host.Url("level_31-42"), "file:///srv/bundles/level_31-42");
}

TEST(ContentHost, DigestEntriesWithoutNameSizeOrHashAreLeftOut) {
    ScratchDir dir;
    LogCapture log;
    std::string good(64, 'a');
    auto file = dir.Write("bundles.json", R"({"bundles": [
        {"name": "level_31-42", "size": 10, "sha256": ")" + good + R"("},
        {"name": "level_43-54", "size": -1, "sha256": ")" + good + R"("},
        {"name": "level_55-66", "size": 10, "sha256": "not hex"},
        {"size": 10, "sha256": ")" + good + R"("},
        "nonsense"]})");
    auto digests = ContentHost::ReadDigests(file);
    ASSERT_EQ(digests.size(), 1u);
    EXPECT_EQ(digests.at("level_31-42").size, 10u);
    // One warning for each bad entry: negative size, non-hex hash, missing name, and a string in
    // place of an object.
    EXPECT_EQ(log.Count(LogLevel::Warning, "left out"), 4);
    EXPECT_TRUE(ContentHost::ReadDigests(dir.Write("broken.json", "{")).empty());
    EXPECT_TRUE(ContentHost::ReadDigests(dir.path() / "absent.json").empty());
}
}  // namespace
