// The story map of a hand-built story: every day and every bonus level is on
// the page, the page needs nothing outside itself, and a real browser shows it.

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "game/balance/BalanceFixture.h"
#include "game/balance/StoryMap.h"
#include "support/ScratchDir.h"

namespace {
using namespace balance_fixture;

// Calm days with a few marked ones, so that a test can look for a text and know which day it comes
// from. The list has 200 days, more than the 197 the page shows, to prove that the extra ones are
// left out.
StoryModel FixtureStory() {
    auto days = CalmDays(200, 5);
    days[0] = Day("Start", {{-10, 20, 5, 5}, {0, 5, -40, -15}});
    // Three answers make the fixture set isHaveRVOption, so the third is shown as rewarded.
    days[4] = Day("Offer", {{0, 0, 0, 0}, {0, 0, 0, 0}, {80, 25, 10, 20}});
    days[4].isSpecialBonusOnEnd = true;
    days[4].chain = 0;
    days[6].isOfferGiftLevel = true;
    days[6].dressToGift = "PolkaDress";
    // The gift offered at index 6 is worn up to here, which gives the three gifted days the flow
    // test counts.
    days[8].isLastGiftChangeSkinLevel = true;
    days[10].isForceChangeSkin = true;
    days[10].dressToForceWear = "HospitalGown";
    days[11].isShouldShowDecorMenuAtEnd = true;
    days[11].decorMenuType = 1;
    days[13].data.newQuestionTexts.assign(9, "Tom & Jerry <script>alert(1)</script>");
    StoryModel::Chain chain;
    chain.returns = true;
    chain.levels.push_back(Day("Bonus 1", {{0, 1, 1, 1}, {0, -1, -1, -1}}));
    chain.levels.push_back(Day("Bonus 2", {{70, 1, 1, 1}, {0, -1, -1, -1}}));
    for (auto& level : chain.levels) level.isBonusLevel = true;
    // Only the first bonus level has a name; the second is listed by its template path,
    // Levels/Bonus 2.
    chain.levels[0].bonusLevelName = "Kick Shana out of your house";
    return StoryModel::FromDays(days, {chain});
}

// The result is a set, so a repeated id would not show in its size; the test that wants each day
// once counts the day elements as well.
std::set<int> DayIds(const std::string& html) {
    std::set<int> days;
    std::regex id("id=\"day-([0-9]+)\"");
    for (auto it = std::sregex_iterator(html.begin(), html.end(), id); it != std::sregex_iterator(); ++it)
        days.insert(std::stoi((*it)[1]));
    return days;
}

int Count(const std::string& text, const std::string& part) {
    int count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

class StoryMapPage : public ::testing::Test {
protected:
    void SetUp() override {
        SimulationReport::Options options;
        options.games = 50;
        report = SimulationReport::Simulate(story, ShopCatalog::FromItems({}), ABVariables{}, options);
        html = StoryMap::Html(story, &report, ABVariables{}, 0);
    }
    StoryModel story = FixtureStory();
    SimulationReport report;
    std::string html;
};

TEST_F(StoryMapPage, EveryDayOfTheStoryAndEveryBonusLevelIsOnThePageOnce) {
    std::set<int> days = DayIds(html);
    EXPECT_EQ(days.size(), 197u);  // the list's slots after the restart offer are not played
    EXPECT_EQ(*days.begin(), 1);
    // 197 distinct numbers running from 1 to 197 leave no gap.
    EXPECT_EQ(*days.rbegin(), 197);
    // The quote after day is left out of the search so that gifted days, whose class goes on after
    // it, are counted too.
    EXPECT_EQ(Count(html, "<div class=\"day"), 197);
    EXPECT_EQ(Count(html, "class=\"bonus\""), 2);
    EXPECT_NE(html.find("Bonus 1: Kick Shana out of your house"), std::string::npos);
    EXPECT_NE(html.find("Bonus 2: Levels/Bonus 2"), std::string::npos);
    EXPECT_EQ(Count(html, "<a href=\"#day-"), 197);  // the failure heat strip
}

TEST_F(StoryMapPage, MarksTheFlowOfTheStory) {
    // 197 days in weeks of three fill 65 weeks and leave two days for week 66.
    for (const char* part : {"Trimester 1", "Trimester 3", "After the birth", "Week 66", "gift offer: PolkaDress",
                             "gift comes off", "wears HospitalGown", "decorate the kitchen", "the baby is named",
                             "the end: offer to start again", "special offer", "rewarded</span> Offer answer 3",
                             "+80 coins", "class=\"up\">mood +20", "class=\"down\">baby -40"})
        EXPECT_NE(html.find(part), std::string::npos) << part;
    // The gift is worn from its offer to the day it comes off.
    EXPECT_EQ(Count(html, "class=\"day gifted"), 3);
}

TEST_F(StoryMapPage, StoryTextsAreEscapedAndThePageNeedsNothingOutsideItself) {
    EXPECT_NE(html.find("Tom &amp; Jerry &lt;script&gt;alert(1)&lt;/script&gt;"), std::string::npos);
    // This covers more than the story text: the page may have no script element of its own either.
    EXPECT_EQ(html.find("<script"), std::string::npos);
    for (const char* outside : {"src=", "http:", "https:", "<link"}) EXPECT_EQ(html.find(outside), std::string::npos) << outside;
}

// Keeps a stack of open elements: an opening tag is pushed, and a closing tag must match the top.
// If b opens and then i, a closing b finds i on top and the test fails.
TEST_F(StoryMapPage, TheTagsOfThePageAreBalanced) {
    // Every element the page opens it closes, in order.
    std::vector<std::string> open;
    // The name must come right after the bracket or slash, so a doctype declaration is not taken
    // for a tag.
    std::regex tag("<(/?)([a-z0-9]+)[^>]*>");
    // These have no closing tag in HTML and would stay on the stack.
    const std::set<std::string> empty{"meta", "br"};
    for (auto it = std::sregex_iterator(html.begin(), html.end(), tag); it != std::sregex_iterator(); ++it) {
        std::string name = (*it)[2];
        if (empty.count(name)) continue;
        if ((*it)[1].length() == 0) {
            open.push_back(name);
            continue;
        }
        // Must end the test here: back and pop_back on an empty vector are undefined.
        ASSERT_FALSE(open.empty()) << "</" << name << "> closes nothing";
        ASSERT_EQ(open.back(), name) << "</" << name << "> closes <" << open.back() << ">";
        open.pop_back();
    }
    EXPECT_TRUE(open.empty());
}

// The page as a headless browser builds it: every day is in its document.
TEST_F(StoryMapPage, AHeadlessBrowserShowsEveryDay) {
    ScratchDir dir;
    std::string error;
    ASSERT_TRUE(StoryMap::Write(dir.path() / "map.html", html, error)) << error;
    int status = -1;
    auto dom = BrowserDom(dir.path() / "map.html", dir.path() / "profile", status);
    if (!dom) GTEST_SKIP() << "chromium is not installed";
    EXPECT_EQ(status, 0);
    // Counted on the document the browser built, so a day its parser dropped would be missed here.
    EXPECT_EQ(DayIds(*dom).size(), 197u);
    EXPECT_EQ(Count(*dom, "class=\"bonus\""), 2);
    // The browser escapes the ampersand again when it writes its document out; a reader of the
    // page sees a plain one.
    EXPECT_NE(dom->find("Tom &amp; Jerry"), std::string::npos);
}
}  // namespace
