#pragma once

#include <string>
#include <vector>

#include "game/base/Manager.h"
#include "game/base/SaveKeys.h"
#include "wardrobe/DressData.h"

class Level;
class SceneObject;

// Decides which outfit each of the two women wears: the level woman (the
// heroine of the current level) and the wardrobe woman on the wardrobe
// stage. Three sources compete for the level woman, strongest first: the
// level's forced outfit, an active gift outfit, the player's chosen outfit.
// Every outfit is a whole woman model; dressing replaces the model.
class DressManager : public Manager<DressManager, SingletonKind::StandardLogged> {
    TENDRELL_COMPONENT(DressManager)
public:
    const DressData* currentDressData = nullptr;
    const DressData* previewDressData = nullptr;
    SceneObject* dressWomanGarderobe = nullptr;
    std::vector<const DressData*> allWomanDressDataList;
    std::vector<const DressData*> shopDressDataList;
    std::vector<const DressData*> hatDressDataList;
    std::vector<const DressData*> hairDressDataList;
    std::string previewDressAnimator = "Wardrobe";

    static constexpr const char* kChosenKey = SaveKeys::DressPP;
    static constexpr const char* kGiftKey = SaveKeys::GiftDressPP;
    static constexpr int kPreviewLayer = 12;

    void Initialize();

    const DressData* GetDressData(const std::string& nameOfData) const;
    int UI_GetShopDressCount() const { return static_cast<int>(shopDressDataList.size()); }
    const DressData* UI_GetDataAtIndex(int index) const;

    void DressCurrentWoman(bool isUI);
    void Dress(const DressData* dressData, bool isUI);
    void PreviewDressCurrentWoman();
    void PreviewDress(const DressData& dressData);
    void OpenShop();
    void SetDressAsBuyed(const DressData& dressData);
    void UI_DressGift(const DressData& gift);
    void UI_UndressGift();
    void UI_ReselectCurrentDress() { DressCurrentWoman(false); }

    static bool IsGiftActive();
    // The outfit a woman model was dressed in; empty for a model no dressing made.
    static std::string OutfitOf(const SceneObject* woman);

private:
    void DressLevelWoman(Level& level, const DressData* dressData, const DressData* forced);
    void ReplaceGarderobeWoman(const DressData& dressData);
    const DressData* ForcedOutfit(const Level& level) const;
    void DebugLog(const char* line) const;
};
