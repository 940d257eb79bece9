/*
 * Builds the decoration shop in code and runs it from opening to closing. Initialize lays out one
 * row of category buttons per room and leaves the shop hidden; OpenShop picks the room the current
 * level offers, and ShowCategory fills contentTr with a DecorItemUI cell for each item of a slot.
 * A cell reports a choice back through ChooseItem, which updates the slot, redraws the cells
 * involved and raises DecorEntity's update event. DecorBuyManager must be initialized first, since
 * the category buttons are built from its items.
 */
#include "home/DecorBuyUI.h"

#include <algorithm>

#include "ads/AdsManager.h"
#include "game/base/CacheUtil.h"
#include "game/LevelManager.h"
#include "home/DecorBuyManager.h"
#include "home/DecorData.h"
#include "home/DecorEntity.h"
#include "home/DecorItemUI.h"
#include "home/DecorRoomCamera.h"
#include "home/HomeTexts.h"
#include "localization/LocalizationDatabase.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/TextLabel.h"
#include "ui/UIManager.h"
#include "ui/UiFactory.h"
#include "ui/audio/Haptics.h"
#include "ui/camera/CameraController.h"

namespace {
// Leaves the card 1920 - 1190 - 20 = 710 high, ending at 1900.
constexpr float kCardTop = 1190.0f;
// Step from one category button to the next; a button is 12 narrower, 176, which leaves the gap.
constexpr float kCategoryWidth = 188.0f;
// Indexed by the RoomEnum value in Localize, so the order must match the enum.
constexpr const char* kRoomTitles[] = {"LIVINGROOM", "KITCHEN", "BEDROOM", "BATHROOM", "CARUPGRADE"};
}  // namespace

void DecorBuyUI::Initialize() {
    if (initialized_) return;
    initialized_ = true;
    SceneObject& shop = sceneObject();
    // The open button goes on the parent, because the shop object itself is inactive while that
    // button is on screen.
    BuildLayout(*shop.parent());
    if (externalOpenButtonPanel) externalOpenButtonPanel->SetActive(false);
    // The handlers keep the address of a RoomEntry, so data must not grow or be reassigned once
    // they are attached.
    for (RoomEntry& entry : data)
        for (std::size_t i = 0; i < entry.categories.size(); ++i) {
            Button* button = entry.categories[i].slotButton;
            button->onClick.RemoveAllListeners();
            button->onClick.AddListener([this, &entry, i] {
                currentDataSelected = &entry;
                ShowCategory(static_cast<int>(i));
            });
        }
    openButton->onClick.RemoveAllListeners();
    openButton->onClick.AddListener([this] { OpenShop(); });
    closeButton->onClick.RemoveAllListeners();
    closeButton->onClick.AddListener([this] { CloseShop(); });
    listener_ = LocalizationDatabase::languageChanged().AddListener([this] { Localize(); });
    Localize();
    shop.transform().localPosition = glm::vec3(0.0f);
    // The object's active flag is the open state that isOpen reads.
    shop.SetActive(false);
    SetEnabled(true);
}

void DecorBuyUI::BuildLayout(SceneObject& layer) {
    SceneObject& shop = sceneObject();
    if (!shop.GetComponent<UiRect>()) shop.AddComponent<UiRect>()->Stretch();
    UiFactory::Panel(shop, "DecorCard", {20, kCardTop, 1040, 1920 - kCardTop - 20}, Palette::cream, 64);
    titleText = &UiFactory::Label(shop, "DecorTitleText", {60, kCardTop + 20, 700, 80}, "", 52, Palette::rose, true,
                                  TextAlignment::Left);
    closeButton =
        &UiFactory::CaptionButton(shop, "DecorDoneButton", {780, kCardTop + 16, 250, 96}, "DONE", ButtonStyle::Primary);
    // Each marker is its button's rectangle widened by 6 on every side: marker 1 spans 232 to 420
    // around a button at 238 to 414.
    for (int k = 0; k < kDecorCount; ++k) {
        Image& marker =
            UiFactory::Panel(shop, "SelectedCategory" + std::to_string(k),
                             {50 + k * kCategoryWidth - 6, kCardTop + 124, kCategoryWidth, 142}, Palette::rose, 36);
        marker.raycastTarget = false;
        marker.sceneObject().SetActive(false);
        selectedSprites.push_back(&marker.sceneObject());
    }
    DecorBuyManager* manager = DecorBuyManager::Find();
    for (int r = 0; r < kRoomCount; ++r) {
        RoomEnum room = static_cast<RoomEnum>(r);
        RoomEntry entry{
            room,
            &UiFactory::Node(shop, std::string(RoomName(room)) + "Categories", {50, kCardTop + 130, 980, 130}),
            {}};
        // A missing manager or a room without items skips the loop below, yet the room still gets
        // an entry, with no categories.
        const DecorBuyManager::RoomItems* items = manager ? manager->ItemsOf(room) : nullptr;
        for (int c = 0; c < kDecorCount && items; ++c) {
            DecorEnum decor = static_cast<DecorEnum>(c);
            // The slots the room styles fill are changed by upgrades; the shop sells the others.
            bool sold = std::any_of(items->decorDatas.begin(), items->decorDatas.end(), [&](const DecorData* item) {
                // Price 0 without an ad sums to 0 and is not for sale; price 0 with an ad gives 1
                // and is. One such item is enough for the slot to get a button.
                return item->decorEnum == decor && item->price + (item->isAdOpening ? 1 : 0) > 0;
            });
            if (!sold) continue;
            // Counts the buttons already made and not c, so a skipped slot leaves no gap and the
            // button lines up with the marker of the same index.
            float x = static_cast<float>(entry.categories.size()) * kCategoryWidth;
            Button& button = UiFactory::MakeButton(
                *entry.panel, std::string(RoomName(room)) + "Category" + std::to_string(entry.categories.size()),
                {x, 0, kCategoryWidth - 12, 130}, ButtonStyle::Secondary);
            // The button shows the first item the slot sells.
            auto shown =
                std::find_if(items->decorDatas.begin(), items->decorDatas.end(),
                             [decor](const DecorData* item) { return item->decorEnum == decor && item->price > 0; });
            UiFactory::Icon(button.sceneObject(), "Icon", {24, 5, 128, 120}, "").sprite =
                shown != items->decorDatas.end() ? (*shown)->decorSprite : "";
            // The position in this list is the id that the button later passes to ShowCategory.
            entry.categories.push_back({decor, &button});
        }
        entry.panel->SetActive(false);
        data.push_back(std::move(entry));
    }
    contentTr = &UiFactory::Node(shop, "DecorContent", {40, kCardTop + 280, 1000, DecorItemUI::kHeight});
    externalOpenButtonPanel = &UiFactory::Node(layer, "DecorateButtonPanel", {270, 1030, 540, 150});
    openButton =
        &UiFactory::MakeButton(*externalOpenButtonPanel, "DecorateButton", {0, 0, 540, 150}, ButtonStyle::Reward);
    openButton->sceneObject().GetComponent<Image>()->color = Palette::gold;
    UiFactory::Icon(openButton->sceneObject(), "HomeIcon", {36, 30, 90, 90}, "home", Palette::plum);
    UiFactory::Label(openButton->sceneObject(), "DecorateButtonText", {130, 0, 380, 150}, "DECORATE", 52,
                     Palette::plum, true);
}

void DecorBuyUI::Localize() {
    closeButton->sceneObject().GetComponentInChildren<TextLabel>(true)->text = HomeTexts::Text("DONE");
    openButton->sceneObject().FindDescendant("DecorateButtonText")->GetComponent<TextLabel>()->text =
        HomeTexts::Text("DECORATE");
    if (currentDataSelected)
        titleText->text = HomeTexts::Text(kRoomTitles[static_cast<int>(currentDataSelected->roomEnum)]);
    // Cells take their texts in SetupOutlook, so those on screen are set up again after a language
    // change.
    if (isOpen() && currentDataSelected) {
        for (auto& child : contentTr->children())
            if (auto* cell = child->GetComponent<DecorItemUI>(); cell && cell->decorData)
                cell->SetupOutlook(*cell->decorData);
    }
}

bool DecorBuyUI::isOpen() const { return sceneObject().activeSelf(); }

// Later walks over the children test IsDestroyed, because a cell destroyed here may still be
// listed.
void DecorBuyUI::ClearContent() {
    for (auto& child : contentTr->children()) Engine::Current().Destroy(*child);
}

void DecorBuyUI::ShowCategory(int id) {
    ClearContent();
    if (!currentDataSelected) return;
    const DecorBuyManager::RoomItems* items = DecorBuyManager::Get().ItemsOf(currentDataSelected->roomEnum);
    float x = 0.0f;
    // The button's position is the category number: its slot is the one of that category entry.
    DecorEnum decor = id < static_cast<int>(currentDataSelected->categories.size())
                          ? currentDataSelected->categories[static_cast<std::size_t>(id)].decorEnum
                          : static_cast<DecorEnum>(id);
    for (DecorData* item : items ? items->decorDatas : std::vector<DecorData*>{}) {
        // Price plays no part here, so a slot's free items appear beside those for sale.
        if (item->decorEnum != decor) continue;
        SceneObject* cell = Engine::Current().templates().Instantiate(decorItemUITemplate, contentTr);
        if (!cell) return;
        cell->SetName("DecorItem_" + item->playerPrefString);
        // With both anchors at the corner, the offsets are the cell's edges: cells start at 0, 330
        // and 660, and the third ends at 960 within the 1000 wide content.
        if (auto* rect = cell->GetComponent<UiRect>()) {
            rect->anchorMin = rect->anchorMax = {0.0f, 0.0f};
            rect->offsetMin = {x, 0.0f};
            rect->offsetMax = {x + DecorItemUI::kWidth, DecorItemUI::kHeight};
        }
        cell->GetComponent<DecorItemUI>()->SetupOutlook(*item);
        x += DecorItemUI::kWidth + 30.0f;
    }
    for (std::size_t k = 0; k < selectedSprites.size(); ++k) selectedSprites[k]->SetActive(static_cast<int>(k) == id);
}

// Empties the slot through the cell that shows its current item and redraws that cell. The slot
// has to be emptied before the redraw, or SetupOutlook would draw the selected marker again. When
// no live cell shows the item nothing is written, and the following Select overwrites the slot
// anyway.
void DecorBuyUI::DeselectSelected(DecorData& newDecorAttempt) {
    std::string shown = CacheUtil::Get(newDecorAttempt.SlotKey(), std::string());
    if (shown.empty()) return;
    for (auto& child : contentTr->children()) {
        auto* cell = child->GetComponent<DecorItemUI>();
        if (child->IsDestroyed() || !cell || !cell->decorData || cell->decorData->playerPrefString != shown) continue;
        cell->decorData->Deselect();
        cell->SetupOutlook(*cell->decorData);
        return;
    }
}

// The old item is cleared before the new one is stored: both share a slot key, so in the reverse
// order DeselectSelected would find and wipe the new choice. The event comes last because its
// listeners compare themselves with the stored slot.
void DecorBuyUI::ChooseItem(DecorData& item) {
    DeselectSelected(item);
    item.Select();
    for (auto& child : contentTr->children())
        if (auto* cell = child->GetComponent<DecorItemUI>(); cell && !child->IsDestroyed() && cell->decorData == &item)
            cell->SetupOutlook(item);
    DecorEntity::RaiseUpdateEvent();
}

void DecorBuyUI::TryShowButtonPanel(bool show) {
    if (!externalOpenButtonPanel) return;
    Level* level = LevelManager::HasInstance() ? LevelManager::Get().currentLevel : nullptr;
    DecorBuyManager* manager = DecorBuyManager::Find();
    // A missing level or manager hides the button, and so does a shop that is already open.
    bool offered = show && level && manager && manager->IsShouldShowDecorMenuForCurrentLevel(level).isPresent;
    externalOpenButtonPanel->SetActive(offered && !isOpen());
}

void DecorBuyUI::OpenShop() {
    Level* level = LevelManager::Get().currentLevel;
    DecorBuyManager::Result result = DecorBuyManager::Get().IsShouldShowDecorMenuForCurrentLevel(level);
    // The offer is checked again at the press; without one nothing changes on screen.
    if (!result.isPresent) return;
    Haptics::MediumImpact();
    // Read once per opening and used by every ad cell, so it must be set before ShowCategory
    // creates them.
    isAdsWasReadyOnOpen = AdsManager::IsRewardAdsReady();
    // Cleared so that the room of an earlier opening cannot linger.
    currentDataSelected = nullptr;
    for (RoomEntry& entry : data) {
        entry.panel->SetActive(entry.roomEnum == result.roomEnum);
        if (entry.roomEnum == result.roomEnum) currentDataSelected = &entry;
    }
    sceneObject().SetActive(true);
    externalOpenButtonPanel->SetActive(false);
    UIManager::Get().HideResultPanel();
    UIManager::Get().ShowCoinsPanel();
    if (CameraController* camera = CameraController::Find()) camera->StopMove();
    if (DecorRoomCamera* anchor = DecorRoomCamera::Current()) anchor->MoveToAnchor();
    // Runs after the room is chosen, because the title is taken from currentDataSelected.
    Localize();
    ShowCategory(0);
}

void DecorBuyUI::CloseShop() {
    Haptics::MediumImpact();
    // No cells are kept between openings; the next OpenShop builds them anew from the stored
    // ownership and the ad readiness of that moment.
    ClearContent();
    sceneObject().SetActive(false);
    if (DecorRoomCamera* anchor = DecorRoomCamera::Current()) anchor->MoveBack();
    UIManager::Get().ShowResultPanel();
}
