#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/sdk/HouseAdsSdk.h"
#include "platform/sdk/JsonLinesAnalyticsSdk.h"
#include "platform/sdk/JsonLinesAttributionSdk.h"
#include "platform/widgets/Toggle.h"
#include "services/GDPRManager.h"
#include "support/OnlineGame.h"
#include "support/ScratchDir.h"

namespace {
bool PanelShown(OnlineGame& game) { return game.State()["consentPanel"].get<bool>(); }
std::string Scene(OnlineGame& game) { return game.State()["activeScene"].get<std::string>(); }

// The settings button is on the start screen of a new week.
void OpenSettings(OnlineGame& game) {
    game.Run("dev week 1");
    game.Wait(2.0);
    game.Run("tap ShowSettingsPanelButton");
    game.Wait(1.0);
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class ConsentFlowTest : public ::testing::Test {
protected:
    ServicesServer services;
    ScratchDir data;
};

// A first start, as a new player sees it, for each answer of the geolocation endpoint.
TEST_F(ConsentFlowTest, TheCountryDecidesWhetherThePanelComesBeforeLoading) {
    struct Case {
        const char* answer;
        bool online;
        bool panel;
        const char* storedCode;
    };
    const Case cases[] = {
        {"de", true, true, "DE"},     // on the consent list, kept in capitals as received
        {"pl", true, true, "PL"},     // answered with its ISO code, not the list's old "po"
        {"us", true, false, "US"},    // elsewhere, loading goes on at once
        {"nocode", true, false, ""},  // an answer without a code is not on the list
        {"us", false, true, "US"},    // no network: the panel, whatever the country
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.answer) + (c.online ? " online" : " offline"));
        ScratchDir fresh;
        OnlineGame::Options options;
        options.geoUrl = services.GeoEndpoint(c.answer);
        if (!c.online) options.beforeFirstFrame = {"net off"};
        OnlineGame game(fresh.path(), options);
        EXPECT_FALSE(PanelShown(game));
        // Within the 5 seconds the start waits for the country.
        ASSERT_TRUE(game.WaitUntil([&] { return game.prefs().HasKey("countryCode"); }, 4.5));
        EXPECT_EQ(game.prefs().GetString("countryCode"), c.storedCode);
        EXPECT_EQ(PanelShown(game), c.panel);
        game.Wait(3.0);
        EXPECT_EQ(PanelShown(game), c.panel);
        // The loading screen waits behind the panel; without it the game is revealed.
        EXPECT_EQ(Scene(game), c.panel ? "Loading" : "Main1");
        EXPECT_EQ(game.State()["consent"], "undecided");
    }
}

TEST_F(ConsentFlowTest, ALateOrFailedLookupShowsThePanelAfterFiveSeconds) {
    for (const char* answer : {"stall", "bad", "error"}) {
        SCOPED_TRACE(answer);
        ScratchDir fresh;
        OnlineGame game(fresh.path(), {services.GeoEndpoint(answer), {}, {}, {}});
        game.WaitUntil([] { return false; }, 4.8);
        EXPECT_FALSE(PanelShown(game));
        EXPECT_EQ(Scene(game), "Loading");
        game.Wait(0.3);
        EXPECT_TRUE(PanelShown(game));
        EXPECT_EQ(game.prefs().GetString("countryCode"), "n/a");
        EXPECT_EQ(game.Count("Internet is disabled"), std::string(answer) == "stall" ? 0 : 1);
    }
    services.Release();
}

// While the panel waits for a decision, the services hear only what every
// start sends: the analytics activation and its start event, no attribution.
TEST_F(ConsentFlowTest, BeforeADecisionOnlyTheStartReachesTheServices) {
    OnlineGame game(data.path(), {services.GeoEndpoint("de"), {}, {}, {}});
    ASSERT_TRUE(game.WaitUntil([&] { return PanelShown(game); }));
    game.Wait(5.0);
    ASSERT_TRUE(PanelShown(game));
    std::istringstream lines(ReadFile(data.path() / JsonLinesAnalyticsSdk::kFileName));
    std::vector<std::string> sent;
    for (std::string line; std::getline(lines, line);) {
        auto entry = nlohmann::json::parse(line, nullptr, false);
        ASSERT_TRUE(entry.is_object()) << line;
        sent.push_back(entry.contains("event") ? entry["event"].get<std::string>() : entry.begin().key());
    }
    EXPECT_EQ(sent, (std::vector<std::string>{"activate", "game_start"}));
    EXPECT_EQ(ReadFile(data.path() / JsonLinesAttributionSdk::kFileName), "");
}

// The wait for the country outlives the loading screen's manager only as a no-op.
TEST_F(ConsentFlowTest, AStartUpManagerGoneDuringTheWaitDecidesNothing) {
    OnlineGame game(data.path(), {services.GeoEndpoint("stall"), {}, {}, {}});
    game.Wait(1.0);
    GDPRManager* manager = game.app->engine().FindObjectOfType<GDPRManager>();
    ASSERT_NE(manager, nullptr);
    game.app->engine().Destroy(manager->sceneObject());
    game.Wait(6.0);
    EXPECT_FALSE(PanelShown(game));
    EXPECT_FALSE(game.prefs().HasKey("countryCode"));
    services.Release();
}

TEST_F(ConsentFlowTest, DecliningWithAnalyticsOffForgetsThePlayerAndTheBannerLeadsBackToAccepting) {
    OnlineGame game(data.path(), {services.GeoEndpoint("de"), {}, {}, {}});
    ASSERT_TRUE(game.WaitUntil([&] { return PanelShown(game); }));
    game.Run("tap Page0/ManageButton");
    game.Run("expect active Page1");
    game.Run("tap Page1/NextButton");
    game.Run("tap Page2/AnalyticsToggle");
    game.Run("tap Page2/AcceptButton");
    // A toggle off asks once more before declining.
    game.Run("expect active Page3");
    game.Run("expect inactive Page2");
    game.Run("tap Page3/UnderstandButton");
    EXPECT_EQ(game.State()["consent"], "declined");
    EXPECT_EQ(game.prefs().GetInt("GDPRAnalyticsToggle"), 0);
    EXPECT_EQ(game.prefs().GetInt("GDPRAdsToggle"), 1);
    auto* ads = dynamic_cast<HouseAdsSdk*>(game.app->engine().Service<AdMediationSdk>());
    ASSERT_NE(ads, nullptr);
    EXPECT_TRUE(ads->hasUserConsent());  // the ads toggle stayed on
    EXPECT_NE(ReadFile(data.path() / JsonLinesAttributionSdk::kFileName).find("\"forgotten\":true"), std::string::npos);

    game.Wait(3.0);
    EXPECT_EQ(Scene(game), "Main1");
    game.Run("expect active GDPRWarningBanner");
    game.Run("tap GDPRWarningBanner");
    EXPECT_TRUE(PanelShown(game));
    // The settings page shows what was stored.
    game.Run("expect active GDPRInGame/GDPRPanel/Page2");
    EXPECT_FALSE(
        game.app->engine().FindObject("GDPRInGame/GDPRPanel/Page2/AnalyticsToggle")->GetComponent<Toggle>()->isOn);
    game.Run("tap Page2/AnalyticsToggle");
    game.Run("tap Page2/AcceptButton");
    EXPECT_EQ(game.State()["consent"], "accepted");
    EXPECT_FALSE(PanelShown(game));
    game.Run("expect inactive GDPRBanner/GDPRWarningBanner");
}

TEST_F(ConsentFlowTest, DecliningWithAnalyticsOnAsksNoForgettingAndAnAcceptedPlayerIsNotAskedAgain) {
    {
        OnlineGame game(data.path(), {services.GeoEndpoint("de"), {}, {}, {}});
        ASSERT_TRUE(game.WaitUntil([&] { return PanelShown(game); }));
        game.Run("tap Page0/ManageButton");
        game.Run("tap Page1/NextButton");
        game.Run("tap Page2/AdsToggle");
        game.Run("tap Page2/AcceptButton");
        game.Run("tap Page3/UnderstandButton");
        EXPECT_EQ(game.State()["consent"], "declined");
        auto* ads = dynamic_cast<HouseAdsSdk*>(game.app->engine().Service<AdMediationSdk>());
        EXPECT_FALSE(ads->hasUserConsent());
        EXPECT_EQ(ReadFile(data.path() / JsonLinesAttributionSdk::kFileName).find("forgotten"), std::string::npos);
    }
    {
        // Declined: the next start asks again.
        OnlineGame game(data.path(), {services.GeoEndpoint("de"), {}, {}, {}});
        ASSERT_TRUE(game.WaitUntil([&] { return PanelShown(game); }));
        game.Run("tap Page0/AcceptButton");
        EXPECT_EQ(game.State()["consent"], "accepted");
        EXPECT_FALSE(PanelShown(game));
    }
    {
        // Accepted: no lookup at all, straight into loading.
        OnlineGame game(data.path(), {services.GeoEndpoint("stall"), {}, {}, {}});
        game.Wait(3.0);
        EXPECT_EQ(Scene(game), "Main1");
        EXPECT_FALSE(PanelShown(game));
        // The settings panel refreshes the code 2 seconds after its creation; a
        // lookup that has not answered by then stores nothing known.
        EXPECT_EQ(game.prefs().GetString("countryCode"), "");
    }
    services.Release();
}

TEST_F(ConsentFlowTest, TheSettingsPanelOffersTheConsentSettingsOnceThePlayerHasDecided) {
    {
        OnlineGame game(data.path(), {services.GeoEndpoint("us"), {}, {}, {}});
        ASSERT_TRUE(game.WaitUntil([&] { return Scene(game) == "Main1"; }, 4.0));
        OpenSettings(game);
        game.Run("expect inactive SettingsPanel/GdprButton");
    }
    {
        ScratchDir decided;
        OnlineGame game(decided.path(), {services.GeoEndpoint("de"), {}, {}, {}});
        ASSERT_TRUE(game.WaitUntil([&] { return PanelShown(game); }));
        game.Run("tap Page0/AcceptButton");
        game.Wait(3.0);
        OpenSettings(game);
        game.Run("tap SettingsPanel/GdprButton");
        EXPECT_TRUE(PanelShown(game));
        game.Run("expect active GDPRInGame/GDPRPanel/Page2");
    }
}
// While the settings panel is open, each return of the network refreshes the stored country once.
TEST_F(ConsentFlowTest, TheOpenSettingsPanelRefreshesTheCountryOncePerOnlineStretch) {
    OnlineGame game(data.path(), {services.GeoEndpoint("us"), {}, {}, {}});
    ASSERT_TRUE(game.WaitUntil([&] { return Scene(game) == "Main1"; }, 4.0));
    game.Wait(2.5);  // the refresh at the panel's creation has stored its code
    int lookups = services.geoRequests;
    game.Run("net off");
    OpenSettings(game);
    for (int stretch = 1; stretch <= 2; ++stretch) {
        SCOPED_TRACE(stretch);
        game.prefs().SetString("countryCode", "stale");
        game.Run("net on");
        game.WaitUntil([] { return false; }, 0.9);
        EXPECT_EQ(game.prefs().GetString("countryCode"), "stale");  // stored one second after the start
        game.WaitUntil([] { return false; }, 0.2);
        EXPECT_EQ(game.prefs().GetString("countryCode"), "US");
        EXPECT_EQ(services.geoRequests, lookups + stretch);
        game.Wait(1.0);
        EXPECT_EQ(services.geoRequests, lookups + stretch);  // one lookup for the whole stretch
        game.Run("net off");
        game.Wait(0.5);
    }
    // Offline, nothing is asked and the stored code stays.
    game.prefs().SetString("countryCode", "kept");
    game.Wait(2.0);
    EXPECT_EQ(game.prefs().GetString("countryCode"), "kept");
}
}  // namespace
