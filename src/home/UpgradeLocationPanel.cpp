/*
 * Builds and drives the panel where the player picks a location, a style and its next upgrade.
 * BuildLayout creates the widgets once, InitButtons connects the clicks, and the click handlers
 * change the panel's state or call the locations manager. UpdateInfoInPanel then redraws the cells
 * and the action button from the current location's entry. The state is the chosen style index and
 * middleNum, the index of the style in the middle cell. A language change runs only the text part,
 * UpdateLocalization.
 */
#include "home/UpgradeLocationPanel.h"

#include <algorithm>

#include "ads/AdsManager.h"
#include "home/ChooseUpgradeLocation.h"
#include "home/HomeTexts.h"
#include "home/RoomData.h"
#include "home/StyleUpgradeUI.h"
#include "home/UpgradeLocationsManager.h"
#include "localization/LocalizationDatabase.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/TextLabel.h"
#include "ui/UIManager.h"
#include "ui/UiFactory.h"
#include "ui/camera/CameraController.h"

namespace {
constexpr float kCardTop = 1230.0f;
constexpr int kCells = 3;

// The location entry the panel shows, or null without a manager or with a location number outside
// the list. The pointer goes into the manager's vector, so it is fetched anew for each update and
// not stored.
UpgradeLocationsManager::LocationStyleData* CurrentEntry() {
    UpgradeLocationsManager* manager = UpgradeLocationsManager::Find();
    if (!manager) return nullptr;
    // Binding comes first because callers read the entry's styles.
    manager->BindStyles();
    int at = manager->currentLocationNum;
    if (at < 0 || at >= static_cast<int>(manager->locationStyleDatas.size())) return nullptr;
    return &manager->locationStyleDatas[at];
}

// The text of a style's name, or of its level line, by the style's name.
std::string StyleText(const std::string& styleName, bool levelLine) {
    if (styleName == "Classic") return HomeTexts::Text(levelLine ? "CLASSICLEVEL" : "CLASSIC");
    if (styleName == "Modern") return HomeTexts::Text(levelLine ? "MODERNLEVEL" : "MODERN");
    if (styleName == "Bohemian") return HomeTexts::Text(levelLine ? "BOHEMIANLEVEL" : "BOHEMIAN");
    return "";
}

// Changes the first label found in the button and does nothing if there is none.
void SetCaption(Button& button, const std::string& text) {
    if (auto* label = button.sceneObject().GetComponentInChildren<TextLabel>(true)) label->text = text;
}
}  // namespace

// Creates the whole panel once. UpdateLocalization later finds several of these objects by name,
// so the names here and there must agree.
void UpgradeLocationPanel::BuildLayout() {
    SceneObject& panel = sceneObject();
    BuildLocationRow(panel);
    UiFactory::Panel(panel, "UpgradeCard", {20, kCardTop, 1040, 1920 - kCardTop - 20}, Palette::cream, 64);
    UiFactory::Label(panel, "UpgradeTitleText", {60, kCardTop + 16, 960, 70}, "UPGRADE", 52, Palette::rose, true);
    // Centres the row on the 1080 wide layout: 1080 - 3 * 310 - 2 * 30 leaves 90, so the cells
    // start at x = 45, 385 and 725.
    float cellsLeft = (1080.0f - kCells * StyleUpgradeUI::kWidth - (kCells - 1) * 30.0f) / 2.0f;
    for (int i = 0; i < kCells; ++i) {
        float x = cellsLeft + static_cast<float>(i) * (StyleUpgradeUI::kWidth + 30.0f);
        SceneObject& cell = UiFactory::Node(panel, "StyleCell" + std::to_string(i),
                                            {x, kCardTop + 100, StyleUpgradeUI::kWidth, StyleUpgradeUI::kHeight});
        auto* ui = cell.AddComponent<StyleUpgradeUI>();
        ui->Build();
        styleUpgrades.push_back(ui);
    }
    prevStylesButton =
        &UiFactory::MakeButton(panel, "PrevStylesButton", {24, kCardTop + 220, 40, 100}, ButtonStyle::Quiet);
    nextStylesButton =
        &UiFactory::MakeButton(panel, "NextStylesButton", {1016, kCardTop + 220, 40, 100}, ButtonStyle::Quiet);
    styleInfoText =
        &UiFactory::Label(panel, "StyleInfoText", {60, kCardTop + 456, 960, 64}, "", 44, Palette::plumSoft, true);
    // The price button, the video button and the MAX plate share this place; UpdateInfoInPanel
    // shows at most one of them.
    Rect action{240, kCardTop + 530, 600, 140};
    upgradeButton = &UiFactory::MakeButton(panel, "UpgradeButton", action, ButtonStyle::Primary);
    UiFactory::Icon(upgradeButton->sceneObject(), "CoinIcon", {150, 25, 90, 90}, "coin", Palette::gold);
    upgradePriceButtonText = &UiFactory::Label(upgradeButton->sceneObject(), "UpgradePriceText", {250, 0, 300, 140}, "",
                                               64, Palette::white, true, TextAlignment::Left);
    adsUpgradeButton = &UiFactory::MakeButton(panel, "AdsUpgradeButton", action, ButtonStyle::Reward);
    UiFactory::Icon(adsUpgradeButton->sceneObject(), "VideoIcon", {40, 25, 90, 90}, "video", Palette::plum);
    UiFactory::Label(adsUpgradeButton->sceneObject(), "AdsUpgradeButtonText", {140, 0, 430, 140}, "WATCH AD", 48,
                     Palette::plum, true);
    Image& max = UiFactory::Panel(panel, "MaxImage", action, Palette::gold, 70);
    UiFactory::Label(max.sceneObject(), "MaxImageText", {0, 0, 600, 140}, "MAX", 64, Palette::plum, true);
    maxButton = &max.sceneObject();
    backButton = &UiFactory::MakeButton(panel, "UpgradeBackButton", {900, 70, 140, 140}, ButtonStyle::Secondary);
    backButton->sceneObject().GetComponent<Image>()->cornerRadius = 70;
    UiFactory::Icon(backButton->sceneObject(), "CloseIcon", {30, 30, 80, 80}, "close", Palette::plum);
    // The component exists by now because BuildLocationRow added it to this same object.
    chooseUpgradeLocation = sceneObject().GetComponent<ChooseUpgradeLocation>();
    // The HUD opens this panel; it is built beside the HUD, so it tells the HUD where it is.
    if (UIManager* hud = UIManager::Find(); hud && !hud->upgradeLocationPanel) hud->upgradeLocationPanel = this;
    // The listener holds this panel, so its handle is kept for OnDestroy to remove it. It is added
    // last, when the labels it writes to exist.
    languageListener_ = LocalizationDatabase::languageChanged().AddListener([this] { UpdateLocalization(); });
}

// Builds the row of location buttons and hands each button with its colours to the
// ChooseUpgradeLocation component.
void UpgradeLocationPanel::BuildLocationRow(SceneObject& panel) {
    struct Place {
        const char* name;
        const char* text;
        const char* icon;
    };
    // In location order: living room, bedroom, bathroom, car, kitchen.
    const Place places[] = {{"LivingChooseButton", "LIVINGROOM", "decor/Living_A_Start"},
                            {"BedroomChooseButton", "BEDROOM", "decor/Bed_A_Start"},
                            {"BathroomChooseButton", "BATHROOM", "decor/Bath_A_Start"},
                            {"CarChooseButton", "CARUPGRADE", "decor/Car_A_Start"},
                            {"KitchenChooseButton", "KITCHEN", "decor/Kitchen_A_Start"}};
    ChooseUpgradeLocation* row = sceneObject().AddComponent<ChooseUpgradeLocation>();
    // The three arrays run in parallel, so entry k must mean the same location in each of them.
    Button** buttons[] = {&row->livingChooseButton, &row->bedroomChooseButton, &row->bathroomChooseButton,
                          &row->carChooseButton, &row->kitchenButton};
    ChooseUpgradeLocation::Looks* looks[] = {&row->livingSprites, &row->bedroomSprites, &row->bathroomSprites,
                                             &row->carSprites, &row->kitchenSprites};
    for (int k = 0; k < 5; ++k) {
        // Buttons stand 210 apart and are 196 wide: they start at x = 22, 232, 442, 652 and 862,
        // and the last ends at 1058.
        Button& button =
            UiFactory::MakeButton(panel, places[k].name, {22.0f + k * 210.0f, 250, 196, 200}, ButtonStyle::Secondary);
        UiFactory::Icon(button.sceneObject(), "Icon", {38, 8, 120, 120}, "").sprite = places[k].icon;
        UiFactory::Label(button.sceneObject(), "LocationText", {4, 128, 188, 66}, places[k].text, 28, Palette::plum,
                         true);
        *buttons[k] = &button;
        *looks[k] = {Palette::peach, Palette::pink};
    }
}

// Without this a later language change would call into a destroyed panel.
void UpgradeLocationPanel::OnDestroy() { LocalizationDatabase::languageChanged().RemoveListener(languageListener_); }

void UpgradeLocationPanel::OnFirstFrame() {
    middleNum = 1;
    currentChoosedStyleNum = 0;
    upgradePriceButtonText = upgradeButton->sceneObject().GetComponentInChildren<TextLabel>(true);
}

// Connects the buttons. The old listeners are removed first, so a repeated call does not stack
// them; otherwise one tap could start two upgrades.
void UpgradeLocationPanel::InitButtons() {
    upgradeButton->onClick.RemoveAllListeners();
    upgradeButton->onClick.AddListener([this] { UpgradeStyle(); });
    adsUpgradeButton->onClick.RemoveAllListeners();
    // The video button shares the handler of the price button, since the style's price decides
    // which way the step is paid.
    adsUpgradeButton->onClick.AddListener([this] { UpgradeStyle(); });
    for (std::size_t i = 0; i < styleUpgrades.size(); ++i) {
        Button* select = styleUpgrades[i]->selectButton;
        select->onClick.RemoveAllListeners();
        // The index is captured by value, as the loop variable is gone when the click comes.
        // SelectStyle counts from 1, hence the + 1.
        select->onClick.AddListener([this, i] { SelectStyle(static_cast<int>(i) + 1); });
    }
    backButton->onClick.RemoveAllListeners();
    backButton->onClick.AddListener([this] { Back(); });
    prevStylesButton->onClick.RemoveAllListeners();
    prevStylesButton->onClick.AddListener([this] { PrevStyles(); });
    nextStylesButton->onClick.RemoveAllListeners();
    nextStylesButton->onClick.AddListener([this] { NextStyles(); });
}

// Leaves upgrade mode: the panel closes, the camera returns, the locations are hidden and the
// start panel comes back. Each partner is looked up on its own, so a missing one does not stop the
// others.
void UpgradeLocationPanel::Back() {
    HidePanel();
    if (CameraController* camera = CameraController::Find()) camera->BackFromDecors();
    if (UpgradeLocationsManager* manager = UpgradeLocationsManager::Find()) manager->HideLocations();
    if (UIManager* hud = UIManager::Find()) hud->ShowStartPanel();
}

// The wide refresh, which also covers the coins and the location row; the handlers for styles
// refresh only the panel itself.
void UpgradeLocationPanel::UpdateInfo() {
    if (UIManager* hud = UIManager::Find()) hud->ShowCoinsPanel();
    if (chooseUpgradeLocation) chooseUpgradeLocation->UpdateInfo();
    UpdateInfoInPanel();
}

// A new location brings its own list of styles, so the window and the choice go back to the start
// rather than keep an index from the old list.
void UpgradeLocationPanel::ChangeLocation() {
    middleNum = 1;
    currentChoosedStyleNum = 0;
    Log::Info("UPDATE!");
    UpdateInfoInPanel();
}

void UpgradeLocationPanel::NextStyles() {
    // The window stops when the last cell shows the last style: with 5 styles middleNum ends at 3,
    // showing 2, 3 and 4. The outer max is needed for short lists, where 2 styles would give 0.
    middleNum = std::max(1, std::min(middleNum + 1, stylesCount - 2));
    UpdateInfoInPanel();
}

void UpgradeLocationPanel::PrevStyles() {
    // At 1 the first cell shows style 0, so the window cannot go further back.
    middleNum = std::max(middleNum - 1, 1);
    UpdateInfoInPanel();
}

void UpgradeLocationPanel::UpgradeStyle() {
    UpgradeLocationsManager* manager = UpgradeLocationsManager::Find();
    // Only the two indices are passed on; the manager carries out the upgrade, and the panel reads
    // the result back from the style.
    if (manager) manager->UpgradeStyle(manager->currentLocationNum, currentChoosedStyleNum);
    UpdateInfoInPanel();
}

void UpgradeLocationPanel::SelectStyle(int num) {
    Log::Info(std::to_string(num));
    // The caller counts from 1, while the stored index counts from 0.
    currentChoosedStyleNum = num - 1;
    UpgradeLocationsManager* manager = UpgradeLocationsManager::Find();
    if (manager) manager->SelectStyle(manager->currentLocationNum, currentChoosedStyleNum, false);
    UpdateInfoInPanel();
}

// Rewrites the texts in the current language. The fixed captions come first, so they are also
// updated when no location or style is chosen; only the style line needs a valid choice.
void UpgradeLocationPanel::UpdateLocalization() {
    UpgradeLocationsManager::LocationStyleData* entry = CurrentEntry();
    SetCaption(*adsUpgradeButton, HomeTexts::Text("WATCHAD"));
    maxButton->GetComponentInChildren<TextLabel>(true)->text = HomeTexts::Text("MAX");
    // The results of these lookups are used directly, so BuildLayout must have run and the names
    // must match the ones it gave.
    sceneObject().Find("UpgradeTitleText")->GetComponent<TextLabel>()->text = HomeTexts::Text("UPGRADE");
    const char* rooms[] = {"LIVINGROOM", "BEDROOM", "BATHROOM", "CARUPGRADE", "KITCHEN"};
    const char* buttons[] = {"LivingChooseButton", "BedroomChooseButton", "BathroomChooseButton", "CarChooseButton",
                             "KitchenChooseButton"};
    // Rooms and buttons pair up by position, in the order BuildLocationRow uses. The path goes
    // through the button, because the label has the same name in all five.
    for (int k = 0; k < 5; ++k)
        sceneObject().Find(std::string(buttons[k]) + "/LocationText")->GetComponent<TextLabel>()->text =
            HomeTexts::Text(rooms[k]);
    if (!entry || currentChoosedStyleNum < 0 || currentChoosedStyleNum >= static_cast<int>(entry->styles.size()))
        return;
    const RoomData& chosen = *entry->styles[currentChoosedStyleNum];
    std::string line = StyleText(chosen.styleName, true);
    // The line shows the level plus one, so a style at level 0 reads as 1. A style name StyleText
    // does not know gives an empty line.
    styleInfoText->text = line.empty() ? "" : HomeTexts::WithNumber(line, chosen.CurrentUpgradeLevel() + 1);
}

// Redraws the cells and the action button from the saved levels and prices. Without a valid
// location it changes nothing.
void UpgradeLocationPanel::UpdateInfoInPanel() {
    UpgradeLocationsManager::LocationStyleData* entry = CurrentEntry();
    if (!entry) return;
    // NextStyles limits its window by this count, so it has to be refreshed with each location.
    stylesCount = static_cast<int>(entry->styles.size());
    for (int i = 0; i < static_cast<int>(styleUpgrades.size()); ++i) {
        StyleUpgradeUI& cell = *styleUpgrades[i];
        // The style this cell pictures: with middleNum 1 the cells show 0, 1 and 2, with middleNum
        // 2 they show 1, 2 and 3.
        int shown = i + middleNum - 1;
        bool present = shown >= 0 && shown < stylesCount;
        cell.sceneObject().SetActive(present);
        // A location with fewer styles than cells hides the spare ones, and the list must not be
        // indexed for them.
        if (!present) continue;
        const RoomData& style = *entry->styles[shown];
        cell.styleImage->sprite = style.styleSprite;
        cell.styleText->text = StyleText(style.styleName, false);
        int level = i < stylesCount ? entry->styles[i]->CurrentUpgradeLevel() : 0;
        for (int j = 0; j < static_cast<int>(cell.upgradeIndicators.size()); ++j)
            cell.upgradeIndicators[j]->SetActive(j < level);
        cell.currentSelectedFrame->SetActive(i == currentChoosedStyleNum);
    }
    UpdateLocalization();
    // All three are switched off first, so that each early return below leaves at most one
    // showing.
    upgradeButton->sceneObject().SetActive(false);
    adsUpgradeButton->sceneObject().SetActive(false);
    maxButton->SetActive(false);
    if (currentChoosedStyleNum < 0 || currentChoosedStyleNum >= stylesCount) return;
    const RoomData& chosen = *entry->styles[currentChoosedStyleNum];
    int level = chosen.CurrentUpgradeLevel();
    if (level >= 3) {
        maxButton->SetActive(true);
        return;
    }
    // The entry at the current level is the price of the next step. Level 3 has returned above, so
    // the index stays within 0..2.
    int price = chosen.upgradePrices[static_cast<std::size_t>(std::max(level, 0))];
    // A price of zero or less marks a step paid by video, the same test BuyNextUpgrade makes.
    if (price <= 0) {
        adsUpgradeButton->sceneObject().SetActive(true);
        adsUpgradeButton->interactable = AdsManager::IsRewardAdsReady();
        return;
    }
    upgradeButton->sceneObject().SetActive(true);
    // With too little money the button stays visible but cannot be pressed, and its price is faded
    // to 0.4 so the player still sees the cost.
    upgradeButton->interactable = chosen.IsHaveMoneyForUpgrade();
    upgradePriceButtonText->text = std::to_string(price);
    upgradePriceButtonText->color.a = upgradeButton->interactable ? 1.0f : 0.4f;
}

// A video can become ready or run out while the panel is open, and no event here reports it, so
// the state is polled each frame while the video button is on.
void UpgradeLocationPanel::OnFrame() {
    if (panelIsOpen && adsUpgradeButton->sceneObject().activeSelf())
        adsUpgradeButton->interactable = AdsManager::IsRewardAdsReady();
}
