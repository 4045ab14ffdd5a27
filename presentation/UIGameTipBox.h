// The new-game menu: a winning deal, a random deal, the same deal again, the daily challenge, the statistics, cancel.
#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "presentation/UIDialog.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace VantorGame {

// Binds by name under its object when not set: "Background" (uiBackground), "Sheet/Box" (uiBox) and
// under it "WinningDeal", "RandomDeal", "Restart" (with the looks "Restart/Enabled" and
// "Restart/Disabled"), "Daily" (with its highlight "Daily/Border"), "Statistics" and "Cancel".
// The box sits at (0, -500) in portrait and (0, -360) in landscape from the centre of "Sheet",
// which is kept that far above the screen's bottom edge as the centre of a 720-unit reference
// screen is (640 or 360 units), so a shorter or taller screen never cuts it off.
// The game's side comes in through the hooks; an unset hook is skipped, and a button whose hook
// is unset is hidden. The statistics button is the bottom bar's to bind.
class UIGameTipBox : public UIDialog {
public:
    static constexpr const char* kSlideIn = "main_menu_slide_in-wav.wav";
    static constexpr const char* kSlideOut = "main_menu_slide_out-wav.wav";

    engine::Ref<engine::Button> uiRandomlevelBtn;
    engine::Ref<engine::Button> uiNewGameBtn;
    engine::Ref<engine::Button> uiRestartBtn;
    engine::Ref<engine::Button> uiStatsBtn;
    engine::Ref<engine::Button> uiCancelBtn;
    engine::Ref<engine::Button> uiDailyBtn;
    engine::Ref<engine::GameObject> uiReplayDisabled;
    engine::Ref<engine::GameObject> uiReplayEnabled;
    engine::Ref<engine::Button> uiBackground;
    engine::Ref<engine::GameObject> uiBox;
    engine::Ref<engine::GameObject> Border;

    struct Hooks {
        std::function<bool()> canRestart;      // false while the game is won or none is in play
        std::function<void()> newWinningDeal;  // a winning deal, counted as a game opened from a button
        std::function<void()> newRandomDeal;
        std::function<void()> restart;
        std::function<void()> daily;  // the daily calendar, or today's deal while there is none
    } hooks;

    void Awake() override;
    void OnDestroy() override;

    // Listens to the layout changes and places the box for the layout in force; binds the buttons.
    void Init();
    void Showborder(bool show);
    // Plays the slide-out sound and closes with animation.
    void HideMenu();
    // Places the box for layout 0 (portrait) or 1 (landscape).
    void SetBoxPlace(int layout);

    void OnNewGameClick();
    void OnRandomGameClick();
    void OnRestartClick();
    void OnDailyClick();
    void OnStatisticsClick();

    // The back key while the menu is shown: the menu shows again at once, its before-show work
    // included, and the key goes no further (no quit prompt).
    bool OnBackKey() override;

protected:
    void BeforeShow() override;

private:
    void Bind();
    bool initialized_ = false;
};

}  // namespace VantorGame
