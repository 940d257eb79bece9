/*
 * Answers whether an outfit is chosen or owned from the stored keys, and hands previews and
 * choices to the dress manager. Both actions look the item up again by asset name, then refresh
 * hat and hair after the outfit is applied.
 */
#include "wardrobe/DressData.h"

#include "game/base/CacheUtil.h"
#include "game/GameManager.h"
#include "localization/LocalizationDatabase.h"
#include "platform/engine/Log.h"
#include "wardrobe/DressManager.h"
#include "wardrobe/HairHatManager.h"

bool DressData::IsSelected() const { return CacheUtil::Get(SaveKeys::DressPP, kDefaultName) == asset; }

bool DressData::IsBuyed() const { return asset == kDefaultName || CacheUtil::Get(BuyedKey(asset), 0) == 1; }

std::string DressData::Name() const {
    // The cast turns a negative language number into a huge index, so it fails the range check and
    // the asset name is returned.
    auto language = static_cast<std::size_t>(LocalizationDatabase::GlobalLanguageNum());
    if (language < names.size() && !names[language].empty()) return names[language];
    return asset;
}

// Sets only the preview item, so currentDressData keeps the outfit chosen before.
void DressData::UI_Preview() const {
    DressManager* dress = DressManager::Find();
    if (!dress) return;
    dress->previewDressData = dress->GetDressData(asset);
    dress->PreviewDressCurrentWoman();
    if (HairHatManager* head = HairHatManager::Find()) head->OnGarderobeEnterChange_ApplyHatAndHair();
}

void DressData::UI_Select() const {
    DressManager* dress = DressManager::Find();
    if (!dress) return;
    if (GameManager::HasInstance() && GameManager::Get().isDebug) Log::Info("UI_Select dress current");
    dress->currentDressData = dress->GetDressData(asset);
    dress->DressCurrentWoman(true);
    if (HairHatManager* head = HairHatManager::Find()) {
        head->OnGarderobeEnterChange_ApplyHatAndHair();
        head->OnLevelLoaded_ApplyCurrentHatAndHair();
    }
}
