#pragma once

#include <string>
#include <vector>

#include "game/base/Manager.h"
#include "home/home_types.h"

class Button;
class DecorData;
class SceneObject;
class TextLabel;

// The decoration shop of one room: its category buttons, the items of the
// chosen category as cells, and the button that closes it. It opens from the
// "decorate" button over the result panel of a day that offers decorating,
// and the camera glides to the level's decorating viewpoint meanwhile.
class DecorBuyUI : public Manager<DecorBuyUI, SingletonKind::StandardLogged> {
    TENDRELL_COMPONENT(DecorBuyUI)
public:
    struct Category {
        DecorEnum decorEnum = DecorEnum::first;
        Button* slotButton = nullptr;
    };
    struct RoomEntry {
        RoomEnum roomEnum = RoomEnum::Living;
        SceneObject* panel = nullptr;
        std::vector<Category> categories;
    };

    std::vector<RoomEntry> data;
    std::string decorItemUITemplate = "UI/DecorItemCell";
    SceneObject* contentTr = nullptr;
    RoomEntry* currentDataSelected = nullptr;
    std::vector<SceneObject*> selectedSprites;
    bool isAdsWasReadyOnOpen = false;
    SceneObject* externalOpenButtonPanel = nullptr;
    Button* openButton = nullptr;
    Button* closeButton = nullptr;
    TextLabel* titleText = nullptr;

    void Initialize();
    void ShowCategory(int id);
    void ClearContent();
    void DeselectSelected(DecorData& newDecorAttempt);
    void TryShowButtonPanel(bool show);
    // Choosing an owned item: it goes into its slot and the rooms follow.
    void ChooseItem(DecorData& item);

    // The shop of the current level's decorating room, with the camera move.
    void OpenShop();
    void CloseShop();
    bool isOpen() const;

private:
    void BuildLayout(SceneObject& layer);
    void Localize();
    int listener_ = 0;
    bool initialized_ = false;
};
