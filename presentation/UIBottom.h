// The bottom tool bar (a side bar in landscape, mirrored for the left hand): goals, theme, the new-game menu, hint and undo.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Ref.h"
#include "presentation/UIDialog.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Toggle;
}  // namespace engine

namespace VantorGame {

class UIGameTipBox;

// Binds by name under its object when not set (see assets/Prefabs/UIBottom.json): the portrait bar
// "BottomBar" with its seats "BottomBar/Seats/Seat0".."Seat5", the side bars "SideLeft/Bar" and
// "SideRight/Bar", the button containers "Goals", "Theme", "Game", "Hint", "Undo" (first found in
// the seats, each holding "Button"), the corner buttons "Corners/Options" and "Corners/Daily"
// (in portrait at the top bar's ends "Anchors/CornerRightV" and "Anchors/CornerLeftV", options on
// the hand's side; in landscape the side bar's last two buttons), the deal label
// "Dealinfo" with "Winning", "Random" and "Daily", the tips "Tip", "DailyTip" and "GoalsTip" (also
// found on the goals button, whose animator then plays the goals' attention states), and
// the anchors of the label and the tools.
// The screens it opens are the screen root's, or made by `makers` the first time they are asked
// for; a button whose screen neither exists nor can be made is hidden, and so is its seat, so the
// bar's row spreads the buttons that are shown. The menu is the screen root's "uiGameTipBox".
class UIBottom : public UIDialog {
public:
    // The id of the last played deal, read when the bar is set up; -1 for none.
    static inline int lastId = -1;
    static constexpr int kSelfAdChecks = 36;
    static constexpr double kSelfAdCheckSeconds = 5;

    engine::Ref<engine::GameObject> uiAdsIcon;
    engine::Ref<engine::GameObject> magicStic;
    engine::Ref<engine::Button> uiOptionBtn, uiGoalsBtn, uiThemeBtn, uiGameBtn, uiHintBtn, uiUndoBtn;
    engine::Ref<engine::Toggle> uiUpDownBtn;
    engine::Ref<engine::Button> uiBackGroundGo;
    engine::Ref<engine::GameObject> uiDailyTipGo;
    engine::Ref<engine::GameObject> uiHintBtnDisabled, uiHintBtnEnabled, uiUndoBtnDisabled, uiUndoBtnEnabled;
    engine::Ref<UIGameTipBox> uiGameTipBox;
    engine::Ref<UIDialog> uiOption, uiGoals, uiStatistics, uiDaily, UItheme, uiDailyNotice;
    engine::Ref<engine::GameObject> uiDevAdGo;
    engine::Ref<engine::GameObject> uiButtonSeats;
    engine::Ref<engine::GameObject> uiBottomBar;
    engine::Ref<engine::GameObject> uiSidebarLeft, uiSidebarRight;
    engine::Ref<engine::GameObject> uiAdIconNewGame;
    bool selfAdInit = false;
    bool isMenuAnimPlaying = false;
    std::vector<engine::GameObject*> buttonSeats;
    engine::Ref<engine::GameObject> tip;
    engine::Ref<engine::GameObject> Dealinfo;
    std::vector<engine::Ref<engine::GameObject>> Dealinfo_text;
    engine::Ref<engine::GameObject> dealinfoParent_v, dealLeftHand_v, dealinfoParent_h, dealLeftHand_h;
    engine::Ref<engine::GameObject> magicStickLeftHand_v, magicStickRightHand_v, magicStickLeftHand_h,
        magicStickRightHand_h;
    engine::Ref<engine::GameObject> GoalsTip;
    // The daily calendar's button (OnRankBtnClick) and where the two corner buttons sit in portrait.
    engine::Ref<engine::Button> uiRankBtn;
    engine::Ref<engine::GameObject> cornerRight_v, cornerLeft_v;

    // What the bar asks of the game; an unset hook is skipped (a question: false, or -1).
    struct Hooks {
        std::function<bool()> isAutoPlaying;          // the game finishes by itself
        std::function<bool()> gameInit;               // no game in play
        std::function<int()> lastRoundId;             // from the progress record
        std::function<void(int)> setLevelType;        // 0 winning, 1 random, 2 daily, as the label
        std::function<std::string()> currentLevelId;  // empty while there is no current deal
        std::function<void()> showHint;
        std::function<void()> undoMove;
        std::function<bool()> goalWaiting;    // a goal is completed and not collected
        std::function<bool()> selfAdMayShow;  // the self-promotion service may show
        // Puts a promotion icon on the widget; false when there is none to show.
        std::function<bool(engine::GameObject* widget)> showSelfAdIcon;
        std::function<void()> onDevAdClick;
        std::function<void()> openDaily;  // the daily calendar
        std::function<bool()> canUndo;    // the move history holds a move
        // The calendar's awards after a won daily challenge: a day's crown (platinum when the
        // score tops the month), a month's medal by its solved days.
        std::function<void(const engine::LocalDate&, bool)> dailyWinCrown;
        std::function<void(int)> dailyWinMedal;
    } hooks;

    // Make a screen of the bar the first time it is needed; nullptr when it cannot be made.
    struct Makers {
        std::function<UIDialog*()> option, goals, statistics, theme;
    } makers;

    void Awake() override;
    void OnDestroy() override;

    // From the screen root's creation: the last deal's label and the self-promotion check.
    void Init();
    void SetLayout();
    void SetLayoutTools();
    void SetBottomBtnState();
    // 0 winning deal, 1 random deal, 2 daily challenge.
    void DealinfoText(int index);
    void showTip(bool show);
    void ShowDailyTips(bool show);
    void ToggleMenu(bool on);
    void PlayAnim(const std::string& name, const std::string& second);
    void KillAnim(int layout);
    void ShowDialog(UIDialog* dialog);
    void ShowDevAdButton();
    void OnDevAdBtn();
    // True when the back key was taken: the menu open (shown again, without animation), or a screen
    // of the bar open.
    bool OnEscapeKeyDown();
    bool IsCollapse() const { return !isMenuAnimPlaying; }
    void PlayBottomShowAnim(float delay);
    void PlayBottomHideAnim(float delay);

    void OnGoalsClick();
    void OnThemeClick();
    void OnGameClick();
    void OnHintClick();
    void OnUndoClick();
    void OnStatisticsClick();
    void OnOptionClick();
    void OnRankBtnClick();

    // The seat of each container in portrait, Goals to Undo, and the seat left empty.
    static int SeatOf(int button, bool leftHanded);
    static int EmptySeat(bool leftHanded) { return leftHanded ? 2 : 3; }
    // The label kind of a deal id: 0 winning (up to 9999), 2 daily (to 19999), 1 random.
    static int DealKind(int id);

protected:
    void AfterShow() override;
    // Undo's look follows the history: a resumed game or a restart has nothing to undo.
    void LateUpdate() override;

private:
    void Bind();
    void BindScreens();
    // Listens to the buttons and collects the seats, once the parts are bound.
    void Connect();
    void CheckSelfAd(int count);
    std::vector<engine::GameObject*> Containers() const;
    // The animator of the goals' attention states: the goals button's, else the bar's.
    engine::Animator* GoalsAnimator() const;
    bool ScreenExists(int button) const;
    // The screen of a field, made by its maker when not there yet.
    UIDialog* Screen(engine::Ref<UIDialog>& field, const std::function<UIDialog*()>& make);
    // Shows that screen (ShowDialog), unless the game finishes itself.
    void Open(engine::Ref<UIDialog>& field, const std::function<UIDialog*()>& make);
    bool connected_ = false;
    bool undoShown_ = false;  // the enabled look of Undo is shown
};

}  // namespace VantorGame
