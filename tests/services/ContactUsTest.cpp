#include <gtest/gtest.h>

#include "services/ContactUsManager.h"
#include "support/OnlineGame.h"
#include "support/ScratchDir.h"

namespace {
TEST(ContactUsTest, EscapingKeepsUnreservedCharactersAndWritesSpacesAsPercentTwenty) {
    struct Case {
        const char* text;
        const char* escaped;
    };
    const Case cases[] = {
        {"Tendrell", "Tendrell"},
        {"Tendrell Support", "Tendrell%20Support"},
        {"a+b c", "a%2Bb%20c"},  // a plus of the text is escaped, never turned into a space
        {"line\nnext", "line%0Anext"},
        {"ä&=?#", "%C3%A4%26%3D%3F%23"},
        {"-_.~", "-_.~"},
    };
    for (const Case& c : cases) EXPECT_EQ(ContactUsManager::MyEscapeURL(c.text), c.escaped) << c.text;
}

// The contact button of the settings panel, pressed in the running game.
TEST(ContactUsTest, TheSupportMailCarriesAnEscapedSubjectAndTheDeviceFacts) {
    ScratchDir data;
    OnlineGame game(data.path(), {});
    game.Wait(3.0);
    // The settings button is on the start screen of a new week.
    game.Run("dev week 1");
    game.Wait(2.0);
    game.Run("tap ShowSettingsPanelButton");
    game.Wait(1.0);
    game.Run("tap ContactUsButton");
    std::string url = game.State()["lastOpenedUrl"].get<std::string>();
    EXPECT_TRUE(
        url.starts_with("mailto:support@tendrell.example?subject=Tendrell&body=%0A-------------------%0ADevice%3A%20"))
        << url;
    EXPECT_EQ(url.find('+'), std::string::npos);
    EXPECT_EQ(url.find(' '), std::string::npos);
    EXPECT_NE(url.find("%0AApp%20version%3A%20" TENDRELL_VERSION "%0A"), std::string::npos) << url;
    // No country lookup in this run: the region line is empty.
    EXPECT_NE(url.find("%0ARegion%3A%20%0AADID%3A%20"), std::string::npos) << url;
    ContactUsManager* contact = ContactUsManager::Instance();
    ASSERT_NE(contact, nullptr);
    ASSERT_TRUE(contact->advertisingId.has_value());
    EXPECT_TRUE(url.ends_with("ADID%3A%20" + ContactUsManager::MyEscapeURL(*contact->advertisingId))) << url;

    contact->gameName = "Tendrell Help";
    game.app->engine().preferences().SetString("countryCode", "DE");
    EXPECT_NE(contact->MailUrl().find("?subject=Tendrell%20Help&body="), std::string::npos);
    EXPECT_NE(contact->MailUrl().find("Region%3A%20DE%0A"), std::string::npos);
}
}  // namespace
