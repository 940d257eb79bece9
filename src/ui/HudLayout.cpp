/*
 * Creates the play screen's widgets in code and hands back pointers to those the game changes
 * later. Build runs one step per screen area, and each step adds objects under the root and fills
 * its fields of the shared HudWidgets. The windows come after the talk and the bars, and the toast
 * after the windows. Positions are fixed layout pixels relative to the parent object, so moving a
 * panel carries its contents along. The pointers do not own anything: the widgets belong to the
 * scene objects they were added to.
 */
#include "ui/HudLayout.h"

#include <string>

#include "game/MainData.h"
#include "game/NextLevelButtonTutorial.h"
#include "platform/engine/Log.h"
#include "platform/widgets/Animator.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Mask.h"
#include "platform/widgets/Palette.h"
#include "platform/widgets/TextLabel.h"
#include "ui/BabyNamePanel.h"
#include "ui/DayFade.h"
#include "ui/GameOverPanel.h"
#include "ui/GiftOfferPanel.h"
#include "ui/InverseMask.h"
#include "ui/OfferRestartGamePanel.h"
#include "ui/RateGame.h"
#include "ui/SetValueWithAnim.h"
#include "ui/SettingsPanel.h"
#include "ui/SpecialLevelOfferPanel.h"
#include "ui/StarsPopup.h"
#include "ui/StartPanel.h"
#include "ui/StatBarFeedback.h"
#include "ui/Toast.h"
#include "ui/UiFactory.h"
#include "ui/WeekRewardPanel.h"
#include "wardrobe/SkinShopPanel.h"

namespace {
// With three markers, MarkerRect puts their left edges at x 235, 360 and 485.
constexpr int kWeekMarkers = 3;
}  // namespace

HudWidgets HudLayout::Build(SceneObject& root) {
    HudWidgets hud;
    // A root that already has a UiRect keeps its own placement; one without is stretched.
    if (!root.GetComponent<UiRect>()) root.AddComponent<UiRect>()->Stretch();
    // RateGame is looked up as a single instance, so building the HUD again does not add a second
    // one while the first exists.
    if (!RateGame::Instance()) root.AddComponent<RateGame>();
    BuildTalk(root, hud);
    BuildProgressBars(root, hud);
    BuildStatBars(root, hud);
    BuildCoinsPanel(root, hud);
    BuildSettingsButton(root, hud);
    BuildWindows(root, hud);
    hud.toast = &Toast::Build(root);        // over the windows
    hud.dayFade = &DayFade::Build(root);    // under everything of the HUD
    return hud;
}

void HudLayout::BuildCoinsPanel(SceneObject& root, HudWidgets& hud) {
    Image& panel = UiFactory::Panel(root, "CoinsPanel", {40, 70, 380, 120}, Palette::cream, 60);
    SceneObject& coins = panel.sceneObject();
    hud.coinsPanelAnimator = &UiFactory::ShowHide(coins);
    UiFactory::Icon(coins, "CoinIcon", {20, 15, 90, 90}, "coin", Palette::gold);
    hud.energyCoffeePS = &UiFactory::Node(coins, "EnergyCoffeePS", {20, 15, 90, 90});
    TextLabel& value =
        UiFactory::Label(coins, "CoinsValue", {124, 0, 236, 120}, "0", 60, Palette::plum, true, TextAlignment::Left);
    // The counter component sits on the label's own object and is given that same label to write
    // to.
    hud.coinsValue = value.sceneObject().AddComponent<SetValueWithAnim>();
    hud.coinsValue->valueName = "money";
    hud.coinsValue->valueText = &value;
    hud.coinsValue->animSpeed = 4.0f;
    hud.changeMoneyText = &UiFactory::Label(coins, "ChangeMoneyText", {124, 124, 236, 56}, "", 44, Palette::mint, true,
                                            TextAlignment::Left);
    // Hidden by switching its object off, while AddCoinsText below stays active and shows nothing
    // because its text is empty.
    hud.changeMoneyText->sceneObject().SetActive(false);
    hud.addCoinsText =
        &UiFactory::Label(coins, "AddCoinsText", {124, 184, 236, 56}, "", 44, Palette::mint, true, TextAlignment::Left);
    // A money change floats up from under the counter into it.
    hud.moneyFeedback = BuildFloatingChange(coins, "Money", {150, 130, 170, 60});
}

void HudLayout::BuildSettingsButton(SceneObject& root, HudWidgets& hud) {
    hud.showSettingsPanelButton =
        &UiFactory::MakeButton(root, "ShowSettingsPanelButton", {900, 70, 140, 140}, ButtonStyle::Secondary);
    // Half of the 140 pixel side, which turns the square button into a circle.
    hud.showSettingsPanelButton->sceneObject().GetComponent<Image>()->cornerRadius = 70;
    UiFactory::Icon(hud.showSettingsPanelButton->sceneObject(), "SettingsIcon", {25, 25, 90, 90}, "settings",
                    Palette::plum);
    hud.showSettingsPanelButtonAnimator = &UiFactory::ShowHide(hud.showSettingsPanelButton->sceneObject());
}

Rect HudLayout::MarkerRect(int index, int count) {
    // Dividing by count + 1 leaves a gap at both ends of the track and keeps a count of 0 from
    // dividing by zero. The track starts at 150 and is 500 long, and 40 is half a marker. For
    // index 0 of 3: 150 + 500 * 1 / 4 - 40 = 235, so the marker's centre is at 275. The casts keep
    // the fraction, which whole-number division would drop.
    float x = 150 + 500.0f * static_cast<float>(index + 1) / static_cast<float>(count + 1) - 40;
    return {x, 15, 80, 80};
}

namespace {
// One week bar: the two week numbers at its ends and its markers, lit from the
// left, each over its empty slot.
std::vector<SceneObject*> BuildMarkerBar(SceneObject& bar, const std::string& markerName, int count, glm::vec4 lit,
                                         std::vector<SceneObject*>* slots = nullptr) {
    // The start of 150 and length of 500 are the same numbers MarkerRect works with, so change
    // them together. The 22 pixel strip is centred on the markers' middle line at y 55.
    UiFactory::Panel(bar, "Track", {150, 44, 500, 22}, Palette::track, 11).raycastTarget = false;
    std::vector<SceneObject*> markers;
    for (int i = 0; i < count; ++i) {
        Rect place = HudLayout::MarkerRect(i, count);
        // The slot and its marker share one rectangle, and the slot is created first so that the
        // lit marker covers it.
        Image& slot = UiFactory::Panel(bar, markerName + "Slot" + std::to_string(i), place, Palette::track, 40);
        // The caller's list gets the slots in the same order as the returned markers, so one index
        // names both.
        if (slots) slots->push_back(&slot.sceneObject());
        Image& marker = UiFactory::Panel(bar, markerName + std::to_string(i), place, lit, 40);
        UiFactory::Icon(marker.sceneObject(), "Check", {15, 15, 50, 50}, "check");
        // The check mark is a child of the marker, so switching the marker on or off takes it
        // along. Until then the empty slot shows.
        marker.sceneObject().SetActive(false);
        markers.push_back(&marker.sceneObject());
    }
    return markers;
}
}  // namespace

void HudLayout::BuildProgressBars(SceneObject& root, HudWidgets& hud) {
    // The week bar and the bonus bar below occupy the same rectangle. Each has its own animator,
    // and showing both at once would lay one over the other.
    SceneObject& week = UiFactory::Panel(root, "ProgressBar", {140, 230, 800, 110}, Palette::cream, 55).sceneObject();
    hud.progressBarAnimator = &UiFactory::ShowHide(week);
    hud.currentWeekText = &UiFactory::Label(week, "CurrentWeekText", {20, 5, 110, 100}, "1", 56, Palette::plum, true);
    hud.nextWeekText = &UiFactory::Label(week, "NextWeekText", {670, 5, 110, 100}, "2", 56, Palette::plumSoft, true);
    hud.progressLevels = BuildMarkerBar(week, "ProgressLevels", kWeekMarkers, Palette::rose);

    SceneObject& bonus =
        UiFactory::Panel(root, "ProgressBarBonus", {140, 230, 800, 110}, Palette::lavender, 55).sceneObject();
    hud.progressBarBonusAnimator = &UiFactory::ShowHide(bonus);
    UiFactory::Icon(bonus, "BonusStartIcon", {40, 15, 80, 80}, "star", Palette::gold);
    UiFactory::Icon(bonus, "BonusEndIcon", {680, 15, 80, 80}, "star", Palette::gold);
    // Room for the longest chain; each chain shows as many as it has levels.
    hud.bonusProgressLevels =
        BuildMarkerBar(bonus, "BonusProgressLevels", kMaxBonusMarkers, Palette::gold, &hud.bonusProgressSlots);
}

void HudLayout::BuildStatBars(SceneObject& root, HudWidgets& hud) {
    SceneObject& bars = UiFactory::Node(root, "Bars", {40, 360, 1000, 140});
    hud.barsAnimator = &UiFactory::ShowHide(bars);
    // One stat's names and look, plus the addresses of the HudWidgets fields that receive its
    // widgets. The double pointers let a single loop fill fields of different names. They point
    // into the caller's hud, which outlives this table.
    struct Row {
        const char* prefix;
        // Kept apart from the prefix because the bars' names do not follow one pattern:
        // "MotherMoodbar" but "BabyHealthBar".
        const char* barName;
        const char* icon;
        glm::vec4 colour;
        Image** bar;
        TextLabel** number;
        TextLabel** change;
        StatBarFeedback** feedback;
    };
    Row rows[] = {
        {"MotherMood", "MotherMoodbar", "heart", Palette::rose, &hud.motherMoodbar, &hud.motherMoodText,
         &hud.changeMotherMoodText, &hud.motherMoodFeedback},
        {"BabyHealth", "BabyHealthBar", "baby_bottle", Palette::mint, &hud.babyHealthBar, &hud.babyHealthText,
         &hud.changeBabyHealthText, &hud.babyHealthFeedback},
        {"Morality", "MoralityBar", "star", Palette::gold, &hud.moralityBar, &hud.moralityText,
         &hud.changeMoralityText, &hud.moralityFeedback},
    };
    float x = 0;
    for (const Row& row : rows) {
        std::string prefix = row.prefix;
        SceneObject& unit = UiFactory::Node(bars, prefix + "Stat", {x, 0, 320, 140});
        Image& badge = UiFactory::Panel(unit, prefix + "Badge", {0, 20, 96, 96}, Palette::cream, 48);
        UiFactory::Icon(badge.sceneObject(), prefix + "Icon", {14, 14, 68, 68}, row.icon, row.colour);
        // The glow reaches 10 pixels beyond the bar on each side and is created before it, so what
        // shows is a rim around the bar.
        Image& glow = UiFactory::Panel(unit, prefix + "Glow", {94, 30, 226, 76}, Palette::gain, 38);
        glow.raycastTarget = false;
        // Only the image is disabled; its object stays active, so enabling the image is enough to
        // show the glow.
        glow.SetEnabled(false);
        Image& fill = UiFactory::Bar(unit, prefix + "Track", row.barName, {104, 40, 206, 56}, row.colour);
        // The cast comes before the division so that a start value below the maximum gives a
        // fraction and not 0.
        fill.fillAmount = static_cast<float>(MainData::kStatStart) / MainData::kStatMax;
        fill.sceneObject().AddComponent<Animator>();
        *row.bar = &fill;
        *row.number = &UiFactory::Label(unit, prefix + "Text", {104, 40, 206, 56}, "", 40, Palette::plum, true);
        *row.change =
            &UiFactory::Label(unit, "Change" + prefix + "Text", {104, 96, 206, 44}, "", 40, Palette::plum, true);
        (*row.change)->sceneObject().SetActive(false);
        *row.feedback = BuildFloatingChange(unit, prefix, {137, 38, 140, 60});
        (*row.feedback)->glow = &glow;
        // Each unit is 320 wide with a gap of 20, so the three start at 0, 340 and 680 and end
        // exactly at the row's width of 1000.
        x += 340;
    }
}

// The feedback component goes on the parent and not on the chip, because the chip starts inactive.
// Each caller passes a parent of its own, so the components do not mix. The glow is left for the
// caller to set: the stat bars do so, the coin counter has none.
StatBarFeedback* HudLayout::BuildFloatingChange(SceneObject& parent, const std::string& prefix, Rect chipRect) {
    // A radius of half the height gives the chip fully round ends.
    Image& chip = UiFactory::Panel(parent, prefix + "Delta", chipRect, Palette::cream, chipRect.height / 2);
    chip.raycastTarget = false;
    UiFactory::Label(chip.sceneObject(), prefix + "DeltaText", {0, 0, chipRect.width, chipRect.height}, "", 44,
                     Palette::gain, true);
    chip.sceneObject().SetActive(false);
    auto* feedback = parent.AddComponent<StatBarFeedback>();
    feedback->deltaChip = &chip;
    // The chip is already inactive at this point, so the search passes true to include inactive
    // objects.
    feedback->deltaText = chip.sceneObject().GetComponentInChildren<TextLabel>(true);
    return feedback;
}

void HudLayout::BuildTalk(SceneObject& root, HudWidgets& hud) {
    SceneObject& dialog = UiFactory::Panel(root, "DialogPanel", {60, 1300, 960, 420}, Palette::cream).sceneObject();
    hud.dialogPanelAnimator = &UiFactory::ShowHide(dialog);
    hud.dialogNameText = &UiFactory::Label(dialog, "DialogNameText", {40, 28, 880, 72}, "", 52, Palette::rose, true,
                                           TextAlignment::Left);
    hud.dialogText =
        &UiFactory::Label(dialog, "DialogText", {40, 110, 880, 280}, "", 46, Palette::plum, false, TextAlignment::Left);

    // Takes the same place as the dialog panel, with an animator of its own.
    SceneObject& thought =
        UiFactory::Panel(root, "ThoughtPanel", {60, 1300, 960, 420}, Palette::lavender, 96).sceneObject();
    hud.thoughtPanelAnimator = &UiFactory::ShowHide(thought);
    // The two bubbles start at y 440 and 510, below the panel's height of 420, and form the tail
    // of the thought. As children they move and hide with it.
    UiFactory::Panel(thought, "Bubble1", {110, 440, 56, 56}, Palette::lavender, 28);
    UiFactory::Panel(thought, "Bubble2", {70, 510, 34, 34}, Palette::lavender, 17);
    hud.thoughtNameText = &UiFactory::Label(thought, "ThoughtNameText", {60, 28, 840, 72}, "", 52, Palette::plumSoft,
                                            true, TextAlignment::Left);
    hud.thoughtText = &UiFactory::Label(thought, "ThoughtText", {60, 110, 840, 280}, "", 46, Palette::plum, false,
                                        TextAlignment::Left);

    BuildQuestionPanel(root, hud);
    BuildResultPanel(root, hud);
}

void HudLayout::BuildQuestionPanel(SceneObject& root, HudWidgets& hud) {
    SceneObject& question =
        UiFactory::Panel(root, "QuestionPanel", {40, 1060, 1000, 820}, Palette::cream).sceneObject();
    hud.questionPanelAnimator = &UiFactory::ShowHide(question);
    hud.questionPanelAnimator->SetBool("IsShowX3", false);
    hud.questionNameText = &UiFactory::Label(question, "QuestionNameText", {40, 28, 920, 72}, "", 52, Palette::rose,
                                             true, TextAlignment::Left);
    hud.questionText = &UiFactory::Label(question, "QuestionText", {40, 110, 920, 260}, "", 48, Palette::plum, false,
                                         TextAlignment::Left);
    // The two answers fill the card's lower part: 400 to 570 and 610 to 780, which leaves 40
    // pixels between them and 40 below.
    hud.option1Button =
        &UiFactory::CaptionButton(question, "Option1Button", {40, 400, 920, 170}, "", ButtonStyle::Secondary);
    hud.option2Button =
        &UiFactory::CaptionButton(question, "Option2Button", {40, 610, 920, 170}, "", ButtonStyle::Secondary);
    // The rewarded answer floats above the card, in gold, marked with a video.
    hud.optionRVButton = &UiFactory::MakeButton(question, "OptionRVButton", {40, -200, 920, 170}, ButtonStyle::Reward);
    // As a child of the question panel the button follows it, although it lies outside the card:
    // it spans y -200 to -30, 30 pixels above the top edge.
    SceneObject& rv = hud.optionRVButton->sceneObject();
    rv.GetComponent<Image>()->color = Palette::gold;
    UiFactory::Icon(rv, "VideoIcon", {36, 40, 90, 90}, "video", Palette::plum);
    UiFactory::Label(rv, "OptionRVButtonText", {146, 0, 744, 170}, "", UiFactory::kTextSize, Palette::plum, true);
    // Starts hidden, so a question that offers the rewarded answer has to switch it on.
    rv.SetActive(false);
}

void HudLayout::BuildResultPanel(SceneObject& root, HudWidgets& hud) {
    SceneObject& result = UiFactory::Panel(root, "ResultPanel", {40, 1200, 1000, 680}, Palette::cream).sceneObject();
    hud.resultPanelAnimator = &UiFactory::ShowHide(result);
    hud.resultNameText = &UiFactory::Label(result, "ResultNameText", {40, 28, 920, 72}, "", 52, Palette::rose, true,
                                           TextAlignment::Left);
    hud.resultText =
        &UiFactory::Label(result, "ResultText", {40, 110, 920, 330}, "", 48, Palette::plum, false, TextAlignment::Left);
    // The button's centre is 290 + 420 / 2 = 500 and 480 + 150 / 2 = 555. The spotlight below is
    // given these numbers by hand, so moving or resizing the button means changing them too.
    hud.nextLevelButton = &UiFactory::MakeButton(result, "NextLevelButton", {290, 480, 420, 150}, ButtonStyle::Primary);
    UiFactory::Icon(hud.nextLevelButton->sceneObject(), "NextIcon", {165, 30, 90, 90}, "play");
    // The first-play hint, until the button is pressed once: the screen dims but for
    // the button, and a hand beside it nudges towards it.
    SceneObject* spotlight = NextLevelSpotlight(result, {500, 555});
    // Created after the spotlight so that the shade does not cover it. It ends at x 270, 20 pixels
    // left of the button.
    Image& hand = UiFactory::Icon(result, "NextLevelHand", {150, 495, 120, 120}, "hand", Palette::plum);
    auto* tutorial = result.AddComponent<NextLevelButtonTutorial>();
    tutorial->tutrHand = &hand.sceneObject();
    // May be null when the spotlight has no picture; the hint then consists of the hand.
    tutorial->tutrSpotlight = spotlight;
    tutorial->nextLevelButton = hud.nextLevelButton;
}

SceneObject* HudLayout::NextLevelSpotlight(SceneObject& result, glm::vec2 button) {
    // The shade shows through a field cut from the spotlight picture
    // (tools/icongen/spotlight.py): over 1200 x 3600 around the button it
    // reaches every edge of the screen, and its hole is 460 x 190. Nothing of
    // it takes a press.
    SceneObject& spotlight = UiFactory::Node(result, "NextLevelSpotlight", {button.x - 600, button.y - 1800, 1200, 3600});
    // Kept inactive while it is put together. InverseMask reads targetImage when it is created,
    // and that field is set only after the component has been added.
    spotlight.SetActive(false);
    // This image just carries the picture for InverseMask to read. It is switched off and never
    // drawn, so its size of 1 x 1 does not matter.
    Image& shape = UiFactory::Icon(spotlight, "NextLevelSpotlightShape", {0, 0, 1, 1}, "spotlight");
    shape.sceneObject().SetActive(false);
    // Added before InverseMask, which reuses an image it finds, so the setting that lets presses
    // through is kept.
    spotlight.AddComponent<Image>()->raycastTarget = false;
    spotlight.AddComponent<InverseMask>()->targetImage = &shape;
    // A child of the masked object, so the mask cuts the hole into it. Its alpha of 0.35 leaves
    // the screen behind visible.
    Image& shade = *UiFactory::Fill(spotlight, "NextLevelShade").AddComponent<Image>();
    shade.color = glm::vec4(glm::vec3(Palette::plum), 0.35f);
    shade.raycastTarget = false;
    // Activation lets InverseMask do its work. It adds a Mask only after reading the picture, so
    // the Mask's presence is the test for success.
    spotlight.SetActive(true);
    if (spotlight.GetComponent<Mask>()) return &spotlight;
    // Without its picture the shade would hide the button too: the hand alone is left.
    spotlight.SetActive(false);
    return nullptr;
}

namespace {
// Puts a window component on a new object that fills the root. The object owns the component; the
// returned pointer is for access.
template <class P>
P* AddWindow(SceneObject& root, const char* name) {
    SceneObject& object = UiFactory::Fill(root, name);
    return object.AddComponent<P>();
}
}  // namespace

void HudLayout::BuildWindows(SceneObject& root, HudWidgets& hud) {
    hud.startPanel = AddWindow<StartPanel>(root, "StartPanel");
    hud.weekRewardPanel = AddWindow<WeekRewardPanel>(root, "WeekRewardPanel");
    hud.gameOverPanel = AddWindow<GameOverPanel>(root, "GameOverPanel");
    hud.specialLevelOfferPanel = AddWindow<SpecialLevelOfferPanel>(root, "SpecialLevelOfferPanel");
    hud.babyNamePanel = AddWindow<BabyNamePanel>(root, "BabyNamePanel");
    hud.offerRestartGamePanel = AddWindow<OfferRestartGamePanel>(root, "OfferRestartGamePanel");
    hud.giftOfferPanel = AddWindow<GiftOfferPanel>(root, "GiftOfferPanel");
    hud.skinShopPanel = AddWindow<SkinShopPanel>(root, "SkinShopPanel");
    SettingsPanel* settings = AddWindow<SettingsPanel>(root, "SettingsPanel");
    // This lookup and the switch binding below need the settings panel to have its animator and
    // widgets as soon as it is added.
    hud.settingsPanelAnimator = settings->sceneObject().GetComponent<Animator>();
    BindSettingsSwitches(settings->sceneObject(), hud);
    hud.rateUsPanel = AddWindow<StarsPopup>(root, "RateUsPanel");
}

void HudLayout::BindSettingsSwitches(SceneObject& settings, HudWidgets& hud) {
    // The names must match those the settings panel gives its widgets. Renaming one there trips
    // the assert here, at build time, before a null object is used.
    auto find = [&settings](const char* name) {
        SceneObject* object = settings.FindDescendant(name);
        TENDRELL_ASSERT(object, "the settings panel has no switch widget");
        return object;
    };
    hud.vibrationButton = find("VibrationButton")->GetComponent<Button>();
    hud.vibrationSettingsImage = find("VibrationSettingsImage")->GetComponent<Image>();
    hud.soundButton = find("SoundButton")->GetComponent<Button>();
    hud.soundSettingsImage = find("SoundSettingsImage")->GetComponent<Image>();
}
