/*
 * Dresses the level woman and the wardrobe woman by destroying the current model and instantiating
 * the outfit's template in its place. Initialize copies the catalog lists, restores the saved
 * choice and waits for a level. From then on DressCurrentWoman picks the gift or the chosen
 * outfit, Dress lets a level's forced outfit override it, and ReplaceWoman does the swap. A swap
 * discards the old object, so the level's animator and dressWomanGarderobe are pointed at the new
 * model right after it.
 */
#include "wardrobe/DressManager.h"

#include <algorithm>

#include "game/base/CacheUtil.h"
#include "game/base/CoroutineActions.h"
#include "game/GameManager.h"
#include "game/Level.h"
#include "game/LevelManager.h"
#include "platform/widgets/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateLibrary.h"
#include "wardrobe/HairHatManager.h"
#include "wardrobe/TummyManager.h"
#include "wardrobe/WardrobeCatalog.h"
#include "wardrobe/WomanAnimationController.h"

namespace {
Level* CurrentLevel() { return LevelManager::HasInstance() ? LevelManager::Get().currentLevel : nullptr; }

// Destroys woman and builds the outfit's model in her place: the same
// parent, world position and world rotation.
SceneObject* ReplaceWoman(SceneObject& woman, const DressData& outfit) {
    SceneObject* parent = woman.parent();
    glm::vec3 position = woman.transform().Position();
    glm::quat rotation = woman.transform().Rotation();
    // Hidden explicitly, so the old and the new model never show together even if the destruction
    // completes later.
    woman.SetActive(false);
    Engine::Current().Destroy(woman);
    SceneObject* dressed = Engine::Current().templates().Instantiate(outfit.dressTemplate, parent);
    if (!dressed) {
        Log::Error("The outfit " + outfit.asset + " has no model \"" + outfit.dressTemplate + "\"");
        return nullptr;
    }
    dressed->transform().SetPosition(position);
    dressed->transform().SetRotation(rotation);
    // The model carries its outfit's asset name from here on, and OutfitOf reads it back.
    if (auto* look = dressed->GetComponent<WomanAnimationController>()) look->outfit = outfit.asset;
    return dressed;
}
}  // namespace

void DressManager::Initialize() {
    if (auto* catalog = Engine::Current().Service<WardrobeCatalog>()) {
        allWomanDressDataList = catalog->allWomanDressDataList;
        shopDressDataList = catalog->shopDressDataList;
        hairDressDataList = catalog->hairDressDataList;
        hatDressDataList = catalog->hatDressDataList;
    }
    // With no saved choice the default outfit's name is looked up. The lists must be filled by
    // now, because GetDressData searches them.
    std::string chosen = CacheUtil::Get(kChosenKey, DressData::kDefaultName);
    currentDressData = GetDressData(chosen);
    Log::Info("Start Dress: " + chosen);
    // The level may not exist yet, so the first dressing waits for it. The action captures nothing
    // and finds the manager again, so a manager that is gone by then is skipped.
    CoroutineActions::WaitForConditionAndDoAction([] { return CurrentLevel() != nullptr; },
                                                  [] { if (auto* self = DressManager::Find()) self->DressCurrentWoman(false); });
    SetEnabled(true);
}

// Searches the full list before the shop list, so on a duplicate asset name the full list's entry
// wins. Null when neither list has the name.
const DressData* DressManager::GetDressData(const std::string& nameOfData) const {
    for (const auto* list : {&allWomanDressDataList, &shopDressDataList})
        for (const DressData* item : *list)
            if (item->asset == nameOfData) return item;
    return nullptr;
}

// Out-of-range indices stick to the ends: with 5 shop outfits, -1 gives item 0 and 9 gives item 4.
// The empty list has to leave first, since the upper bound would be -1, below the lower one, which
// std::clamp does not allow.
const DressData* DressManager::UI_GetDataAtIndex(int index) const {
    if (shopDressDataList.empty()) return nullptr;
    return shopDressDataList[static_cast<std::size_t>(std::clamp(index, 0, UI_GetShopDressCount() - 1))];
}

std::string DressManager::OutfitOf(const SceneObject* woman) {
    const auto* look = woman && !woman->IsDestroyed() ? woman->GetComponent<WomanAnimationController>() : nullptr;
    return look ? look->outfit : "";
}

bool DressManager::IsGiftActive() { return !CacheUtil::Get(kGiftKey, "").empty(); }

void DressManager::DebugLog(const char* line) const {
    if (GameManager::HasInstance() && GameManager::Get().isDebug) Log::Info(line);
}

// Only the branch without a gift saves the chosen key, so a gift never overwrites the player's own
// choice and that choice returns once the gift has ended.
void DressManager::DressCurrentWoman(bool isUI) {
    if (IsGiftActive()) {
        // The gift outfit comes from the level; a level that names none wears the stored gift.
        const Level* level = CurrentLevel();
        const DressData* gift = level ? GetDressData(level->dressGiftTaken) : nullptr;
        if (!gift) gift = GetDressData(CacheUtil::Get(kGiftKey, ""));
        Dress(gift ? gift : currentDressData, isUI);
        DebugLog("DressCurrentWoman to gift (or forced, replace normal)");
    } else if (currentDressData) {
        Dress(currentDressData, isUI);
        DebugLog("DressCurrentWoman to normal or forced");
        CacheUtil::Set(kChosenKey, currentDressData->asset);
    }
    // Must follow Dress, because the pieces sat on the model it replaced. This call covers the
    // level woman; the wardrobe woman gets hers in OpenShop.
    if (HairHatManager* head = HairHatManager::Find()) head->OnLevelLoaded_ApplyCurrentHatAndHair();
}

// Null means nothing is forced: either the flag is off or the name is unknown. The second case is
// logged, and the level woman then wears the normal outfit.
const DressData* DressManager::ForcedOutfit(const Level& level) const {
    if (!level.isForceChangeSkin) return nullptr;
    const DressData* forced = GetDressData(level.dressToForceWear);
    if (!forced) Log::Error("The forced outfit \"" + level.dressToForceWear + "\" is not in the wardrobe");
    return forced;
}

// The two women are handled independently: a missing level or level woman is logged, and the
// wardrobe woman is still dressed.
void DressManager::Dress(const DressData* dressData, bool isUI) {
    Level* level = CurrentLevel();
    const DressData* forced = level ? ForcedOutfit(*level) : nullptr;
    if (!level)
        Log::Error("Current level is null!");
    else if (!level->womanAnimationController)
        Log::Error("Current woman is null!");
    else
        DressLevelWoman(*level, dressData, forced);
    if (!dressWomanGarderobe) {
        Log::Warning("Please set your garderobe woman! We should get her pos and rotation");
    } else {
        // If a level forces A and the player picks B in the UI, the level woman wears A and the
        // wardrobe woman shows B. With isUI false both wear A.
        const DressData* look = (isUI || !forced) ? dressData : forced;
        if (look) ReplaceGarderobeWoman(*look);
    }
    if (TummyManager* tummy = TummyManager::Find()) tummy->SetTummy();
}

void DressManager::DressLevelWoman(Level& level, const DressData* dressData, const DressData* forced) {
    const DressData* outfit = forced ? forced : dressData;
    DebugLog(forced ? "DressCurrentWoman to forced outfit" : "DressCurrentWoman to normal outfit");
    if (!outfit) return;
    SceneObject* dressed = ReplaceWoman(level.womanAnimationController->sceneObject(), *outfit);
    if (!dressed) return;
    // The former animator belonged to the destroyed model, so the pointer has to be renewed before
    // the level sets up the runtime animator.
    level.womanAnimationController = dressed->GetComponent<Animator>();
    level.SetWomanRuntimeAnimator();
}

void DressManager::ReplaceGarderobeWoman(const DressData& dressData) {
    SceneObject* dressed = ReplaceWoman(*dressWomanGarderobe, dressData);
    if (!dressed) return;
    dressWomanGarderobe = dressed;
    if (auto* animator = dressed->GetComponent<Animator>()) animator->controller = previewDressAnimator;
}

void DressManager::PreviewDressCurrentWoman() {
    if (previewDressData) PreviewDress(*previewDressData);
}

// Changes the wardrobe woman only and saves nothing; OpenShop brings the chosen outfit back. The
// layer is set after the swap because it belongs to the new object.
void DressManager::PreviewDress(const DressData& dressData) {
    if (!dressWomanGarderobe) return;
    ReplaceGarderobeWoman(dressData);
    dressWomanGarderobe->layer = kPreviewLayer;
    if (TummyManager* tummy = TummyManager::Find()) tummy->SetTummy();
}

// Drops any preview left from before. Applying hair and hat comes last, since the swap removed the
// pieces; it also fills the two head preview pointers again with the worn items.
void DressManager::OpenShop() {
    if (dressWomanGarderobe && currentDressData) ReplaceGarderobeWoman(*currentDressData);
    previewDressData = nullptr;
    if (HairHatManager* head = HairHatManager::Find()) {
        head->previewHairDressData = nullptr;
        head->previewHatDressData = nullptr;
    }
    if (TummyManager* tummy = TummyManager::Find()) tummy->SetTummy();
    if (HairHatManager* head = HairHatManager::Find()) head->OnGarderobeEnterChange_ApplyHatAndHair();
}

// Writes the saved values only: currentDressData and both models stay as they are.
void DressManager::SetDressAsBuyed(const DressData& dressData) {
    CacheUtil::Set(DressData::BuyedKey(dressData.asset), 1);
    CacheUtil::Set(kChosenKey, dressData.asset);
}

// The gift takes effect at the next DressCurrentWoman. Its bought flag is separate from the gift
// key, so the outfit stays owned after UI_UndressGift.
void DressManager::UI_DressGift(const DressData& gift) {
    CacheUtil::Set(kGiftKey, gift.asset);
    CacheUtil::Set(DressData::BuyedKey(gift.asset), 1);
}

void DressManager::UI_UndressGift() { CacheUtil::Set(kGiftKey, std::string()); }
