#pragma once

#include <array>
#include <vector>

#include <glm/glm.hpp>

#include "ui/PanelBase.h"

class Button;
class HairUI;
class HatUI;
class Image;
class ShopCell;
class SkinUI;
class TextLabel;
struct DressData;

// The wardrobe: two tabs of item cells over the wardrobe stage, outfits and
// hair (with the hats below the hair). The panel owns nothing but the active
// tab; what is owned and chosen is stored by the dress and hair managers.
class SkinShopPanel : public PanelBase {
    TENDRELL_COMPONENT(SkinShopPanel)
public:
    Button* backButton = nullptr;
    Button* skinsButton = nullptr;
    Button* hairsButton = nullptr;
    // Index 1 marks the active tab, index 0 the inactive one.
    std::array<glm::vec4, 2> skinsButtonSprites{};
    std::array<glm::vec4, 2> hairsButtonSprites{};
    std::vector<SkinUI*> uiSkins;
    std::vector<HairUI*> uiHairs;
    std::vector<HatUI*> uiHats;
    TextLabel* itemNameText = nullptr;
    bool inited = false;
    int categoryNum = 0;

    static constexpr int kColumns = 4;

    void InitButtons() override;
    void UpdateInfo() override;
    // Shows and refreshes the cells of the active tab, hides the others.
    void SkinUIUpdate();
    void ShowItemName(const DressData* item);

protected:
    void BuildLayout() override;
    void OnFrame() override;

private:
    void CreateCells();
    void SelectTab(int category);
    void Back();
    std::vector<ShopCell*> CellsOfTab(int category) const;
    SceneObject* grid_ = nullptr;
};
