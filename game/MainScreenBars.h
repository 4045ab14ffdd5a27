// The main screen's bars until the screens bring their own: score, moves and time, the deal's name, the game buttons, the daily notice.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace VantorGame {

class GameControl;

// On the main screen's canvas, beside GameControl. Binds by name: the texts "uiTop/Score/Value",
// "uiTop/Moves/Value", "uiTop/Time/Value" and "uiTop/DealInfo"; the buttons "uiBottom/NewGame",
// "uiBottom/Restart", "uiBottom/Daily", "uiBottom/Hint" and "uiBottom/Undo"; the daily tip
// "uiBottom/Tip"; the notice "uiDailyNotice" with its buttons "Panel/Play" and "Panel/Later".
// Anything missing is skipped. The texts are refreshed at the fixed step.
class MainScreenBars : public engine::Behaviour {
public:
    // The localization keys of the deal captions.
    static constexpr const char* kDealCaptions[] = {"winning deal", "random deal", "daily challenge"};

    engine::Text* scoreText = nullptr;
    engine::Text* movesText = nullptr;
    engine::Text* timeText = nullptr;
    engine::Text* dealInfoText = nullptr;
    engine::GameObject* tip = nullptr;
    engine::GameObject* dailyNotice = nullptr;

    void Awake() override;
    void FixedUpdate() override;

    // The deal's caption: 0 winning, 1 random, 2 daily.
    void DealinfoText(int kind);
    void ShowDailyNotice(bool show);
    bool DailyNoticeShown() const;
    void ShowTip(bool show);

private:
    void Bind();
    void OnButton(const std::string& path, void (*action)(GameControl&));
    bool bound_ = false;
};

}  // namespace VantorGame
