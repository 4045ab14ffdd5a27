// Connects the main screen's tool bars and new-game menu to the game: the controller, the current game's figures, the progress record.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "presentation/UIControl.h"
#include "presentation/UIDialog.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace VantorGame {

class UIBottom;
class UIGameTipBox;
class UITop;

// On the main screen's canvas, beside GameControl and the screen root (UIControl). Finds the bars
// "uiTop" (UITop) and "uiBottom" (UIBottom) and the menu "uiGameTipBox" (UIGameTipBox) among the
// canvas's children, fills their hooks when created and initialises them on the first frame. Also
// drives the daily notice "uiDailyNotice" with its buttons "Panel/Play" and "Panel/Later" until
// that screen brings its own. Anything missing is skipped.
//
// The screens the bars open (the options "uiOption", the theme list "uithemes", the statistics
// "uiStatistics") are made from their templates under the canvas the first time they are asked
// for, and bound to the screen root's fields, so the root's rules (banner, layout, back key) hold
// for them. The back key goes to the screen root before the game's quit prompt: an open screen or
// the menu keeps the prompt away.
class MainScreenBars : public engine::Behaviour {
public:
    UITop* uiTop = nullptr;
    UIBottom* uiBottom = nullptr;
    UIGameTipBox* uiGameTipBox = nullptr;
    engine::GameObject* dailyNotice = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The deal's label: 0 winning, 1 random, 2 daily.
    void DealinfoText(int kind);
    void ShowDailyNotice(bool show);
    bool DailyNoticeShown() const;
    // The daily tip on the bar and the highlight of the menu's daily button.
    void ShowTip(bool show);
    // The daily calendar, unless the calendar clock has no reading yet: then a new reading is
    // asked for and nothing opens.
    static void OpenDaily();

    // The screen the root holds in `field`, else one of that name under the canvas, else a new one
    // from the type's template (inactive); bound to `field` and named `name`, so every part that
    // looks for it by the root's field or by name finds this one. nullptr without its template.
    template <class T>
    static T* MakeScreen(engine::GameObject* canvas, engine::GameObject* UIControl::*field, const char* name) {
        UIControl* root = UIControl::Instance;
        engine::GameObject* made = root && root->*field ? root->*field : canvas->FindChild(name);
        T* screen = made ? made->GetComponent<T>() : nullptr;
        if (!screen) {
            screen = UIDialog::Create<T>(canvas);
            if (!screen) return nullptr;
            screen->gameObject()->SetName(name);
            screen->gameObject()->SetActive(false);
        }
        if (root) root->*field = screen->gameObject();
        return screen;
    }

    // Above the game's own back-key handler (the quit prompt), below the dialogs'.
    static constexpr int kBackKeyPriority = 50;

private:
    void Bind();
    bool bound_ = false;
    int backKeyListener_ = -1;
};

}  // namespace VantorGame
