/*
 * Builds the wardrobe screen and keeps its cells in step with the dress manager. The first
 * UpdateInfo creates the cells of both tabs, hidden; after that a tab is only shown, hidden and
 * refreshed. categoryNum is the shared state: the tab colours, SkinUIUpdate and OnFrame all read
 * it, so SelectTab sets it before it calls UpdateInfo. BuildLayout has to run first, because the
 * buttons and the grid it makes are used by the other methods without a null check.
 */
#include "wardrobe/SkinShopPanel.h"

#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/TextLabel.h"
#include "ui/UIManager.h"
#include "ui/UiFactory.h"
#include "ui/camera/CameraController.h"
#include "wardrobe/DressManager.h"
#include "wardrobe/HairHatManager.h"
#include "wardrobe/HairUI.h"
#include "wardrobe/HatUI.h"
#include "wardrobe/SkinUI.h"

namespace {
constexpr float kGridTop = 1070.0f;
constexpr float kGap = 14.0f;

Rect CellRect(int slot) {
    // Centres the columns on a width of 1080: four cells of 240 and three gaps of 14 take 1002, so
    // left is 39. Slot 5 is then column 1, row 1, at x = 39 + 254 = 293 and y = 1070 + 214 = 1284.
    float left = (1080.0f - SkinShopPanel::kColumns * ShopCell::kWidth - (SkinShopPanel::kColumns - 1) * kGap) / 2.0f;
    int column = slot % SkinShopPanel::kColumns, row = slot / SkinShopPanel::kColumns;
    return {left + static_cast<float>(column) * (ShopCell::kWidth + kGap),
            kGridTop + static_cast<float>(row) * (ShopCell::kHeight + kGap), ShopCell::kWidth, ShopCell::kHeight};
}

// Build runs before the cell is returned, because the Init that follows already writes to the
// widgets.
template <class Cell>
Cell& MakeCell(SceneObject& grid, const std::string& kind, const DressData& item, int slot) {
    SceneObject& object = UiFactory::Node(grid, kind + "Cell_" + item.asset, CellRect(slot));
    Cell& cell = *object.AddComponent<Cell>();
    cell.Build();
    return cell;
}
}  // namespace

void SkinShopPanel::BuildLayout() {
    // No shade: the wardrobe stage shows behind the cells.
    SceneObject& panel = sceneObject();
    backButton = &UiFactory::MakeButton(panel, "BackButton", {780, 70, 260, 120}, ButtonStyle::Secondary);
    UiFactory::Caption(panel, *backButton, "BACK", ButtonStyle::Secondary);
    UiFactory::Panel(panel, "NamePlate", {190, 850, 700, 80}, Palette::cream, 40).raycastTarget = false;
    itemNameText = &UiFactory::Label(panel, "ItemNameText", {190, 850, 700, 80}, "", 46, Palette::plum, true);
    // The arrays hold tint colours, which UpdateInfo puts on the Image of each tab button.
    skinsButtonSprites = {Palette::cream, Palette::rose};
    hairsButtonSprites = {Palette::cream, Palette::rose};
    skinsButton = &UiFactory::MakeButton(panel, "SkinsButton", {40, 945, 490, 110}, ButtonStyle::Secondary);
    UiFactory::Caption(panel, *skinsButton, "OUTFITS", ButtonStyle::Secondary);
    hairsButton = &UiFactory::MakeButton(panel, "HairsButton", {550, 945, 490, 110}, ButtonStyle::Secondary);
    UiFactory::Caption(panel, *hairsButton, "HAIR & HATS", ButtonStyle::Secondary);
    grid_ = &UiFactory::Fill(panel, "Cells");
}

void SkinShopPanel::InitButtons() {
    // Each button is cleared before its handler is added, so a second call does not make one click
    // act twice.
    backButton->onClick.RemoveAllListeners();
    backButton->onClick.AddListener([this] { Back(); });
    skinsButton->onClick.RemoveAllListeners();
    skinsButton->onClick.AddListener([this] { SelectTab(0); });
    hairsButton->onClick.RemoveAllListeners();
    hairsButton->onClick.AddListener([this] { SelectTab(1); });
}

void SkinShopPanel::CreateCells() {
    DressManager& dress = DressManager::Get();
    // Every index below the shop count must yield an item, since the result is dereferenced at
    // once.
    for (int i = 0; i < dress.UI_GetShopDressCount(); ++i) {
        SkinUI& cell = MakeCell<SkinUI>(*grid_, "Skin", *dress.UI_GetDataAtIndex(i), i);
        cell.Init(i, *this);
        cell.sceneObject().SetActive(false);
        uiSkins.push_back(&cell);
    }
    // slot is the place in the grid and i the place in the list; they part at the hats, and Init
    // needs the list index.
    int slot = 0;
    for (std::size_t i = 0; i < dress.hairDressDataList.size(); ++i, ++slot) {
        HairUI& cell = MakeCell<HairUI>(*grid_, "Hair", *dress.hairDressDataList[i], slot);
        cell.Init(static_cast<int>(i), *this);
        cell.sceneObject().SetActive(false);
        uiHairs.push_back(&cell);
    }
    // The hats start on a row of their own below the hair.
    slot = (slot + kColumns - 1) / kColumns * kColumns;
    // With 6 hair items slot was 6 and is rounded up to (6 + 3) / 4 * 4 = 8, so hat 0 opens the
    // third row. A slot that is already a multiple of 4 stays as it is.
    for (std::size_t i = 0; i < dress.hatDressDataList.size(); ++i, ++slot) {
        HatUI& cell = MakeCell<HatUI>(*grid_, "Hat", *dress.hatDressDataList[i], slot);
        cell.Init(static_cast<int>(i), *this);
        cell.sceneObject().SetActive(false);
        uiHats.push_back(&cell);
    }
}

void SkinShopPanel::UpdateInfo() {
    skinsButton->sceneObject().GetComponent<Image>()->color = skinsButtonSprites[categoryNum == 0 ? 1 : 0];
    hairsButton->sceneObject().GetComponent<Image>()->color = hairsButtonSprites[categoryNum == 1 ? 1 : 0];
    if (!inited) {
        CreateCells();
        inited = true;
    }
    UIManager::Get().ShowCoinsPanel();
    DressManager& dress = DressManager::Get();
    dress.OpenShop();
    SkinUIUpdate();
    // Has to follow SkinUIUpdate, where each outfit cell set its marker from previewDressData.
    // Here the marker goes to currentDressData instead, so it agrees with the name shown below.
    for (SkinUI* cell : uiSkins) cell->perviewFrame->SetActive(cell->dressData == dress.currentDressData);
    ShowItemName(dress.currentDressData);
}

// Gathers the typed lists as base pointers, hair before hats; a category other than 0 or 1 gives
// an empty list.
std::vector<ShopCell*> SkinShopPanel::CellsOfTab(int category) const {
    std::vector<ShopCell*> cells;
    if (category == 0) cells.assign(uiSkins.begin(), uiSkins.end());
    if (category == 1) {
        cells.assign(uiHairs.begin(), uiHairs.end());
        cells.insert(cells.end(), uiHats.begin(), uiHats.end());
    }
    return cells;
}

void SkinShopPanel::SkinUIUpdate() {
    for (int category : {0, 1}) {
        for (ShopCell* cell : CellsOfTab(category)) {
            cell->sceneObject().SetActive(category == categoryNum);
            // Hidden cells are skipped; they catch up when their tab is selected, as SelectTab
            // runs this again.
            if (category == categoryNum) cell->UpdateInfo();
        }
    }
}

void SkinShopPanel::ShowItemName(const DressData* item) { itemNameText->text = item ? item->Name() : ""; }

void SkinShopPanel::OnFrame() {
    if (!panelIsOpen) return;
    // Polled each frame, since money and video readiness can change while the panel is open.
    for (ShopCell* cell : CellsOfTab(categoryNum)) cell->UpdateButtonState();
}

void SkinShopPanel::SelectTab(int category) {
    categoryNum = category;
    UpdateInfo();
}

void SkinShopPanel::Back() {
    HidePanel();
    if (CameraController* camera = CameraController::Find()) camera->BackFromDecors();
    UIManager::Get().ShowStartPanel();
}
