// The names of the game bus's messages, as named constants.
#pragma once

namespace VantorGame {

struct MessageDefine {
    static constexpr const char* ShowFinishRateMessage = "ShowFinishRateMessage";
    static constexpr const char* ShowFinishInviteMessage = "ShowFinishInviteMessage";
    static constexpr const char* ShowTableMessage = "ShowTableMessage";
    static constexpr const char* ShowDailyWinCrownAniMessage = "ShowDailyWinCrownAniMessage";
    static constexpr const char* Show7DayWinCrownAniMessage = "Show7DayWinCrownAniMessage";
    static constexpr const char* ShowDailyWinMedalAniMessage = "ShowDailyWinMedalAniMessage";
    static constexpr const char* SelfAdIconRefresh = "SelfAdIconRefresh";
    static constexpr const char* BACKDROP_CHANGED = "backdrop_changed";
    static constexpr const char* CARD_FRONT_CHANGED = "card_front_changed";
    static constexpr const char* CARD_BACK_CHANGED = "card_back_changed";
    static constexpr const char* LANGUAGE_CHANGED = "language_changed";
    static constexpr const char* ORIENTATION_CHANGED = "orientation_changed";
    static constexpr const char* UI_LAYOUT_CHANGED = "ui_layout_changed";
    static constexpr const char* ON_DAILY_ITEM_CLICK = "on_daily_item_click";
    static constexpr const char* THEME_CHANGED = "theme_changed";
    static constexpr const char* SHOW_THEMEITEM = "theme_changed";  // deliberately the same name as THEME_CHANGED
    static constexpr const char* QUIT_GAME = "quit_game";
    static constexpr const char* LAYOUT_READY = "layout_ready";
    static constexpr const char* START_GAME = "start_game";
    static constexpr const char* FINISH_GAME = "finish_game";
    static constexpr const char* LANDSCAPE_SWITCH_HAND = "switch_hand";
    // The table's history to the game's figures: a move recorded (from, to, whether it turned the
    // source's new top card, and where the points it earned are added), and an undo.
    static constexpr const char* MOVE_RECORDED = "move_recorded";
    static constexpr const char* MOVE_UNDONE = "move_undone";
    // The events that advance the daily goals, from the table, the controller, the statistics and
    // the victory screen.
    static constexpr const char* WINNING_STREAK = "WinningSteak";
    static constexpr const char* COLLECTING_CARD = "CollectingCard";  // int +1 or -1
    static constexpr const char* DAILY_CHALLENGE = "DailyChallenge";
    static constexpr const char* ORDINARY_VICTORY = "OrdinaryCumulativeVictory";
    static constexpr const char* TIME_LIMIT_VICTORY = "TimeLimitAccumulatesVictories";  // int seconds
    static constexpr const char* VIDEO_ADS = "VideoAds";
    static constexpr const char* TOTAL_OPENING = "TotalOpening";
    static constexpr const char* STEP_LIMIT_VICTORY = "LimitingStepTotalVictory";  // int moves
    static constexpr const char* THREE_CARD_VICTORY = "3CardTotalVictory";
    // The goals button's animation: two triggers, a goal done (GOAL_TIP_ON, GOAL_COMPLETE) or
    // none left waiting (GOAL_TIP_OFF, GOAL_IDLE).
    static constexpr const char* GOAL_ANIM = "uibuttonGoalanim";
    static constexpr const char* GOAL_TIP_ON = "GoalsTipOn";
    static constexpr const char* GOAL_COMPLETE = "GoalsComplete";
    static constexpr const char* GOAL_TIP_OFF = "GoalsTipOff";
    static constexpr const char* GOAL_IDLE = "Idle1";
};

}  // namespace VantorGame
