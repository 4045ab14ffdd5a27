// The options screen: sound, draw three, automatic hints, the hand, the orientation, and the way to the language list, the themes and the quit prompt.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "presentation/UIDialog.h"
#include "sdk/bus/Messenger.h"

namespace engine {
class GameObject;
class Sprite;
class Text;
class Toggle;
}  // namespace engine

namespace VantorGame {

class GameSetting;
class UIActiveButton;
class UISelectLanguage;

// Its parts are found by name under its object once its template is made (see assets/Prefabs/UIOption.json):
// "Frame" (what the open and close animations scale) holds the panel "wrap", and in it the
// toggles "Sound", "Draw3", "Hint", "LeftHand", the orientation's "Orientation/Portrait",
// ".../Landscape", ".../Auto" (one group; index = the setting), the buttons "Language" (label
// "Language/Value"), "Buttons/Theme", "Buttons/Quit" and "Done". The language list and the theme
// list are dialogs beside it ("uiSelectLanguage", "uithemes" under the same parent), made from their
// templates on first use when missing.
//
// It sits beside the game's controller, not with the settings it edits: the presentation framework
// reads the settings, so a dialog among them would make the two libraries depend on each other.
//
// Every change is stored at once (the whole settings record) and reported to analytics; a handler
// that finds the setting already holding the toggle's value does nothing, so showing the screen,
// which sets the toggles from the settings, changes no setting.
class UIOption : public UIDialog {
public:
    engine::Ref<UIActiveButton> uiConfirm;
    engine::Ref<engine::Toggle> uiOrientation[3];
    engine::Ref<engine::Toggle> uiSound, uiDraw3, uiHint, uiLeftHand;
    engine::Ref<engine::GameObject> uiThemeBtn, uiQuitBtn;
    engine::Ref<UISelectLanguage> uiLanguage;
    engine::Ref<UIDialog> uiTheme;
    engine::Ref<engine::GameObject> uiThemeItem;
    engine::Ref<engine::Text> uiLanguageText;
    int leftHanded = 0;
    int orientation = 2;
    bool isToggleValueIniting = false;
    engine::Ref<engine::GameObject> wrap;

    // Where "wrap" sits in portrait and in landscape, and its scale there (template settings
    // "portrait" and "landscape": {"position": [x, y], "scale": s}).
    struct WrapPlace {
        float x = 0, y = 0, scale = 1;
    };
    WrapPlace portraitPlace, landscapePlace;

    void Awake() override;
    void OnDestroy() override;

    // On every layout change: moves the panel to its place for the layout (0 portrait, 1 landscape).
    void Init(int layout);

    void OnSoundChange(bool on);
    void OnDraw3Change(bool on);
    void OnHintChange(bool on);
    void OnLeftHandChange(bool on);
    void OnOrientationChange(bool on);
    void OnLanguageBtn();
    void OnThemeBtn();
    void OnQuitBtn();
    void OnCloseBtn() { Close(true); }
    void SetLanguage();
    void SetTheme();
    std::shared_ptr<engine::Sprite> GetSprite(const std::string& name) const;

    // Makes UIOption, the language and theme lists and the card-back, card-face and backdrop lists
    // (with their items) known to screen templates.
    static void RegisterComponents();
    // Finds the parts and connects the controls; the template calls it once its tree exists.
    void Bind();

protected:
    void BeforeShow() override;
    void AfterClose() override;

private:
    UISelectLanguage* LanguageList();
    UIDialog* ThemeList();
    // Stores the switch's new value and reports it; false, and nothing done, when the setting holds it.
    static bool StoreSwitch(int GameSetting::*field, int value, const char* event);
    // Whether the toggle is on (false when it is gone).
    static bool IsOn(const engine::Ref<engine::Toggle>& t);

    BusListener<> languageListener_{this, [this] { SetLanguage(); }, 1};
    BusListener<> themeListener_{this, [this] { SetTheme(); }, 2};
    BusListener<int> layoutListener_{this, [this](int layout) { Init(layout); }, 3};
    bool listening_ = false;
};

}  // namespace VantorGame
