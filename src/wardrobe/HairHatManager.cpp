/*
 * Keeps the worn hair and hat as saved list indices and builds their pieces under a woman's head.
 * Buying, choosing and random changes go through ChangeHair or ChangeHat, which clamp the index,
 * save it and update both women, while the preview variants touch only the wardrobe woman and
 * leave the saved index alone. Each update removes the old pieces by name before attaching the new
 * one, which works because Attach names a piece after its asset. After a model swap the two apply
 * methods put the saved items back.
 */
#include "wardrobe/HairHatManager.h"

#include <algorithm>
#include <random>

#include "game/base/CacheUtil.h"
#include "game/Level.h"
#include "game/LevelManager.h"
#include "game/MainData.h"
#include "platform/widgets/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateLibrary.h"
#include "wardrobe/DressManager.h"

namespace {
// Hairs and Hats return references, so the empty fallback used without a DressManager has to
// outlive the call.
const std::vector<const DressData*> kNoItems;

// The woman's transforms in hierarchy order: herself first, then depth first.
void Collect(SceneObject& object, std::vector<SceneObject*>& out) {
    out.push_back(&object);
    for (auto& child : object.children()) Collect(*child, out);
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
}  // namespace

const std::vector<const DressData*>& HairHatManager::Hairs() {
    return DressManager::HasInstance() ? DressManager::Get().hairDressDataList : kNoItems;
}

const std::vector<const DressData*>& HairHatManager::Hats() {
    return DressManager::HasInstance() ? DressManager::Get().hatDressDataList : kNoItems;
}

// Compares asset names, not pointers, and returns the first match, or -1 when the item is not
// listed.
int HairHatManager::IndexOf(const std::vector<const DressData*>& list, const DressData& item) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i]->asset == item.asset) return static_cast<int>(i);
    return -1;
}

// With 4 items, -1 becomes 0 and 7 becomes 3. For an empty list the upper bound is raised from -1
// to 0 to keep std::clamp valid; the resulting 0 is then turned down by Attach.
int HairHatManager::Clamp(const std::vector<const DressData*>& list, int index) {
    return std::clamp(index, 0, std::max(0, static_cast<int>(list.size()) - 1));
}

// Without a saved value the first item of the list counts as worn; the same holds for the hat.
int HairHatManager::WornHair() { return CacheUtil::Get(PP_Hair, 0); }
int HairHatManager::WornHat() { return CacheUtil::Get(PP_Hat, 0); }

bool HairHatManager::IsBuyedHatHair(const DressData& dressData) { return CacheUtil::Get(OwnedKey(dressData), 0) == 1; }

// Compares with the saved index, so a piece that is only previewed does not count as selected.
bool HairHatManager::IsSelectedHair(const DressData& dressData) const {
    return Clamp(Hairs(), IndexOf(Hairs(), dressData)) == WornHair();
}

bool HairHatManager::IsSelectedHat(const DressData& dressData) const {
    return Clamp(Hats(), IndexOf(Hats(), dressData)) == WornHat();
}

// Marks the item as owned and puts it on, but takes no money; that is left to the caller. With 100
// coins and a price of 300 it refuses, unless the item is an ads reward.
bool HairHatManager::TryBuyHair(const DressData& item) {
    if (MainData::Get().money < item.price && !item.isAdsReward) return false;
    int index = IndexOf(Hairs(), item);
    CacheUtil::Set(OwnedKey(item), 1);
    CacheUtil::Set(PP_Hair, index);
    // ChangeHair clamps the index and saves it again, so its value is the one that remains.
    ChangeHair(index);
    return true;
}

bool HairHatManager::TryBuyHat(const DressData& item) {
    // Unlike hair, a hat offered for a video still needs the money.
    if (MainData::Get().money < item.price) return false;
    int index = IndexOf(Hats(), item);
    CacheUtil::Set(OwnedKey(item), 1);
    CacheUtil::Set(PP_Hat, index);
    ChangeHat(index);
    return true;
}

// Null when any link is missing: manager, level, animator, or an animator already destroyed.
// Callers then skip the level woman.
SceneObject* HairHatManager::LevelWoman() {
    Level* level = LevelManager::HasInstance() ? LevelManager::Get().currentLevel : nullptr;
    if (!level || !level->womanAnimationController || level->womanAnimationController->IsDestroyed()) return nullptr;
    return &level->womanAnimationController->sceneObject();
}

SceneObject* HairHatManager::GarderobeWoman() {
    return DressManager::HasInstance() ? DressManager::Get().dressWomanGarderobe : nullptr;
}

// The index is saved even when neither woman exists, so the next model to be dressed still gets
// this hair.
void HairHatManager::ChangeHair(int index) {
    index = Clamp(Hairs(), index);
    CacheUtil::Set(PP_Hair, index);
    if (SceneObject* woman = GarderobeWoman()) TryAddHairToWoman(*woman, index);
    if (SceneObject* woman = LevelWoman()) TryAddHairToWoman(*woman, index);
}

void HairHatManager::ChangeHat(int index) {
    index = Clamp(Hats(), index);
    CacheUtil::Set(PP_Hat, index);
    if (SceneObject* woman = GarderobeWoman()) TryAddHatToWoman(*woman, index);
    if (SceneObject* woman = LevelWoman()) TryAddHatToWoman(*woman, index);
}

// Leaves PP_Hair untouched. TryAddHairToWoman still records the item in previewHairDressData,
// which the shop cells use to frame the previewed one.
void HairHatManager::PreviewChangeHair(int index) {
    if (SceneObject* woman = GarderobeWoman()) TryAddHairToWoman(*woman, Clamp(Hairs(), index));
}

void HairHatManager::PreviewChangeHat(int index) {
    if (SceneObject* woman = GarderobeWoman()) TryAddHatToWoman(*woman, Clamp(Hats(), index));
}

// DressCurrentWoman calls this after a swap. The saved index is clamped again because the list may
// be shorter than when it was saved.
void HairHatManager::OnLevelLoaded_ApplyCurrentHatAndHair() {
    SceneObject* woman = LevelWoman();
    if (!woman) return;
    TryAddHairToWoman(*woman, Clamp(Hairs(), WornHair()));
    TryAddHatToWoman(*woman, Clamp(Hats(), WornHat()));
}

void HairHatManager::OnGarderobeEnterChange_ApplyHatAndHair() {
    SceneObject* woman = GarderobeWoman();
    if (!woman) return;
    TryAddHairToWoman(*woman, Clamp(Hairs(), WornHair()));
    TryAddHatToWoman(*woman, Clamp(Hats(), WornHat()));
}

// A name matches when it contains the given text, with case respected. The objects are collected
// up front because detaching one changes the child lists that a direct walk would be iterating.
void HairHatManager::RemoveMatching(SceneObject& woman, const std::string& name) {
    std::vector<SceneObject*> all;
    Collect(woman, all);
    for (SceneObject* object : all) {
        // The woman herself is spared even if her own name matches, since removing her would take
        // the whole model.
        if (object == &woman || object->IsDestroyed() || !Contains(object->name(), name)) continue;
        // Detached at once, so the new piece is the only one under the head from now on.
        object->SetActive(false);
        object->SetParent(nullptr);
        Engine::Current().Destroy(*object);
    }
}

// Clears whatever hair is on her without remembering which it was: objects matching
// DefaultHairName, then pieces named after any hair item. Hats are left alone unless their names
// match too.
void HairHatManager::TryRemoveHairFromWoman(SceneObject& woman) {
    RemoveMatching(woman, DefaultHairName);
    for (const DressData* item : Hairs()) RemoveMatching(woman, item->asset);
}

void HairHatManager::TryRemoveHatFromWoman(SceneObject& woman) {
    for (const DressData* item : Hats()) RemoveMatching(woman, item->asset);
}

// Returns the first match in hierarchy order. Both spellings are tried because the name search is
// case sensitive.
Transform* HairHatManager::FindHeadTr(SceneObject& woman) {
    std::vector<SceneObject*> all;
    Collect(woman, all);
    for (SceneObject* object : all)
        if (Contains(object->name(), DefaultHeadName) || Contains(object->name(), DefaultHead2Name))
            return &object->transform();
    return nullptr;
}

const DressData* HairHatManager::Attach(SceneObject& woman, const std::vector<const DressData*>& list, int index) {
    // Also covers an empty list, for which Clamp delivers index 0.
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    const DressData* item = list[static_cast<std::size_t>(index)];
    Transform* head = FindHeadTr(woman);
    SceneObject* piece = Engine::Current().templates().Instantiate(item->dressTemplate, head ? &head->sceneObject() : nullptr);
    if (!piece) {
        Log::Error("The wardrobe item " + item->asset + " has no piece \"" + item->dressTemplate + "\"");
        return nullptr;
    }
    // The asset name is what RemoveMatching and PiecesOn look for; without it the next change
    // would leave this piece on the head.
    piece->SetName(item->asset);
    // Taken over at this moment, so a piece matches the layer its woman has when it is attached.
    piece->layer = woman.layer;
    // Any offset, scale or turn from the template is dropped, so the piece sits exactly on the
    // head's own origin and axes. The quaternion is the identity, with w given first.
    piece->transform().localPosition = glm::vec3(0.0f);
    piece->transform().localScale = glm::vec3(1.0f);
    piece->transform().localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    return item;
}

// Removal comes first and is not undone: if Attach finds no item or no template, she is left
// without hair and previewHairDressData keeps its former value.
void HairHatManager::TryAddHairToWoman(SceneObject& woman, int index) {
    TryRemoveHairFromWoman(woman);
    if (const DressData* item = Attach(woman, Hairs(), index)) previewHairDressData = item;
}

void HairHatManager::TryAddHatToWoman(SceneObject& woman, int index) {
    TryRemoveHatFromWoman(woman);
    if (const DressData* item = Attach(woman, Hats(), index)) previewHatDressData = item;
}

std::vector<std::string> HairHatManager::PiecesOn(SceneObject& woman) const {
    std::vector<std::string> names;
    Transform* head = FindHeadTr(woman);
    if (!head) return names;
    // Looks at direct children of the head only. Each call adds its matches at the end, so the
    // order of the three calls below sets the order of the result.
    auto collect = [&](auto isPiece) {
        for (auto& child : head->sceneObject().children())
            if (!child->IsDestroyed() && isPiece(child->name())) names.push_back(child->name());
    };
    auto inList = [](const std::vector<const DressData*>& list) {
        return [&list](const std::string& name) {
            for (const DressData* item : list)
                if (name == item->asset) return true;
            return false;
        };
    };
    collect([](const std::string& name) { return Contains(name, DefaultHairName); });
    collect(inList(Hairs()));
    collect(inList(Hats()));
    return names;
}

// Both ends of the distribution are inclusive, so 5 items give 0 to 4. An empty list must return
// early, since a range from 0 to -1 is invalid.
int HairHatManager::RandomIndex(const std::vector<const DressData*>& list) const {
    if (list.empty()) return 0;
    return std::uniform_int_distribution<int>(0, static_cast<int>(list.size()) - 1)(Engine::Current().random());
}

// The random item is saved as worn, like a chosen one, and can be the one already on.
void HairHatManager::InGame_ChangeHair() { ChangeHair(RandomIndex(Hairs())); }
void HairHatManager::InGame_ChangeHat() { ChangeHat(RandomIndex(Hats())); }

void HairHatManager::TestRemoveHair() {
    if (testWoman) TryRemoveHairFromWoman(*testWoman);
}
// Works on testWoman alone and leaves the saved index untouched, unlike InGame_ChangeHair.
void HairHatManager::TestRandomHair() {
    if (testWoman) TryAddHairToWoman(*testWoman, RandomIndex(Hairs()));
}
void HairHatManager::TestRemoveHat() {
    if (testWoman) TryRemoveHatFromWoman(*testWoman);
}
void HairHatManager::TestRandomHat() {
    if (testWoman) TryAddHatToWoman(*testWoman, RandomIndex(Hats()));
}
