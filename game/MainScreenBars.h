// Connects the main screen's tool bars and new-game menu to the game: the controller, the current game's figures, the progress record.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace VantorGame {

class UIBottom;
class UIGameTipBox;
class UITop;

// On the main screen's canvas, beside GameControl. Finds the bars "uiTop" (UITop) and "uiBottom"
// (UIBottom) and the menu "uiGameTipBox" (UIGameTipBox) among the canvas's children, fills their
// hooks when created and initialises them on the first frame. Also drives the daily notice
// "uiDailyNotice" with its buttons "Panel/Play" and "Panel/Later" until that screen brings its own.
// Anything missing is skipped.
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

private:
    void Bind();
    bool bound_ = false;
};

}  // namespace VantorGame
