#pragma once

#include <string>
#include <vector>

#include "game/base/Manager.h"
#include "game/base/SaveKeys.h"
#include "wardrobe/DressData.h"

class SceneObject;
class Transform;

// The hair item and the hat the heroine wears (indices into the two lists of
// DressManager), which of them are owned, and their pieces on the head bone
// of the level woman and of the wardrobe woman. Every dressing replaces the
// woman model, so the worn pieces are attached again after each one.
class HairHatManager : public Manager<HairHatManager, SingletonKind::StandardLogged> {
    TENDRELL_COMPONENT(HairHatManager)
public:
    const DressData* previewHairDressData = nullptr;
    const DressData* previewHatDressData = nullptr;
    SceneObject* testWoman = nullptr;

    static constexpr const char* DefaultHairName = "s4studio_mesh_1";
    static constexpr const char* DefaultHeadName = "Head";
    static constexpr const char* DefaultHead2Name = "head";
    static constexpr const char* PP_Hair = SaveKeys::WomanHairWearing;
    static constexpr const char* PP_Hat = SaveKeys::WomanHatWearing;
    // The owned flags are this prefix + "_" + asset name (SaveKeys::hairOrHatBoughtPrefix).
    static constexpr const char* PP_BuyedHatHair = SaveKeys::WomanHatWearing;

    bool TryBuyHair(const DressData& dressDataToBuy);
    bool TryBuyHat(const DressData& dressDataToBuy);
    static bool IsBuyedHatHair(const DressData& dressData);
    bool IsSelectedHair(const DressData& dressData) const;
    bool IsSelectedHat(const DressData& dressData) const;

    void ChangeHair(int index);
    void ChangeHat(int index);
    void ChangeHair(const DressData& item) { ChangeHair(IndexOf(Hairs(), item)); }
    void ChangeHat(const DressData& item) { ChangeHat(IndexOf(Hats(), item)); }
    void PreviewChangeHair(int index);
    void PreviewChangeHat(int index);
    void PreviewChangeHair(const DressData& item) { PreviewChangeHair(IndexOf(Hairs(), item)); }
    void PreviewChangeHat(const DressData& item) { PreviewChangeHat(IndexOf(Hats(), item)); }

    void OnLevelLoaded_ApplyCurrentHatAndHair();
    void OnGarderobeEnterChange_ApplyHatAndHair();

    void TryAddHairToWoman(SceneObject& woman, int index);
    void TryAddHatToWoman(SceneObject& woman, int index);
    void TryRemoveHairFromWoman(SceneObject& woman);
    void TryRemoveHatFromWoman(SceneObject& woman);
    static Transform* FindHeadTr(SceneObject& woman);

    void InGame_ChangeHair();
    void InGame_ChangeHat();
    void TestRemoveHair();
    void TestRandomHair();
    void TestRemoveHat();
    void TestRandomHat();

    static std::string OwnedKey(const DressData& item) { return SaveKeys::hairOrHatBoughtPrefix + item.asset; }
    static int WornHair();
    static int WornHat();
    // The names of the pieces attached under woman's head (hair items first), for the script state.
    std::vector<std::string> PiecesOn(SceneObject& woman) const;

private:
    static const std::vector<const DressData*>& Hairs();
    static const std::vector<const DressData*>& Hats();
    static int IndexOf(const std::vector<const DressData*>& list, const DressData& item);
    static int Clamp(const std::vector<const DressData*>& list, int index);
    static void RemoveMatching(SceneObject& woman, const std::string& name);
    const DressData* Attach(SceneObject& woman, const std::vector<const DressData*>& list, int index);
    static SceneObject* LevelWoman();
    static SceneObject* GarderobeWoman();
    int RandomIndex(const std::vector<const DressData*>& list) const;
};
