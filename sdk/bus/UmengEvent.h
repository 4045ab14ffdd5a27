// The second event reporter: a catalogue of event names that are only written to the game's debug log.
#pragma once

// Nothing from here leaves the device. Every line goes to the debug log at STAT_INFO.

#include <string>

namespace VantorGame {

class UmengEvent {
public:
    // Values: "Winning Deal" / "Winning Continue", "Random Deal" / "Random Continue".
    static constexpr const char* GAME_START_NORMAL = "game_start_normal";
    static constexpr const char* GAME_START_RANDOM = "game_start_random";
    // Values: "notice" (opened from the daily notice) or "menu".
    static constexpr const char* GAME_START_DAILY = "game_start_daily";
    // Values: the level id text.
    static constexpr const char* GAME_TOTAL_NORMAL = "game_total_normal";
    static constexpr const char* GAME_TOTAL_DAILY = "game_total_daily";
    static constexpr const char* GAME_TOTAL_RANDOM = "game_total_random";
    static constexpr const char* GAME_SUCCESS_NORMAL = "game_sucess_normal";
    static constexpr const char* GAME_SUCCESS_DAILY = "game_sucess_daily";
    static constexpr const char* GAME_SUCCESS_RANDOM = "game_sucess_random";
    static constexpr const char* GAME_REPLAY_NORMAL = "game_replay_normal";
    static constexpr const char* GAME_REPLAY_DAILY = "game_replay_daily";
    static constexpr const char* GAME_REPLAY_RANDOM = "game_replay_random";
    static constexpr const char* GAME_DAILY_NOT_TODAY = "game_daily_not_today";
    // Values: the theme id.
    static constexpr const char* GAME_THEME_UNLOCK = "game_theme_unlock";
    static constexpr const char* GAME_THEME_SWITCHTO = "game_theme_switchto";
    static constexpr const char* THEME_USED = "theme_used";
    static constexpr const char* STATS_OPEN = "stats_open";
    static constexpr const char* NOTIFICATION_ON = "notification_on";
    static constexpr const char* NOTIFICATION_OFF = "notification_off";
    // Values: the level id text.
    static constexpr const char* HINT_USED = "hint_used";
    static constexpr const char* UNDO_USED = "undo_used";
    // Values: the new setting.
    static constexpr const char* OPTION_SOUND = "option_sound";
    static constexpr const char* OPTION_DRAW3 = "option_draw3";
    static constexpr const char* OPTION_HINT = "option_hint";
    static constexpr const char* OPTION_LEFT_HAND = "option_left_hand";
    static constexpr const char* OPTION_ORIENTATION = "option_orientation";
    static constexpr const char* OPTION_LANGUAGE = "option_language";
    // Value: the level id text.
    static constexpr const char* MAGIC_WAND_USED = "magic_wand_used";
    static constexpr const char* MAGIC_WAND_NUM_0 = "magic_wand_num_0";
    static constexpr const char* MAGIC_WAND_WATCH_VIDEO_SHOWN = "magic_wand_watch_video_shown";
    static constexpr const char* MAGIC_WAND_WATCH_VIDEO_FINISHED = "magic_wand_watch_video_finished";
    static constexpr const char* MAGIC_WAND_WATCH_VIDEO_TIMES = "magic_wand_watch_video_times";

    static void Init() {}
    static void UmengOnEvent(const std::string& key, const std::string& value);
    static void UmengOnEvent(const std::string& key);
    static void UmengStartLevel(const std::string& id);
    static void UmengFinishLevel(const std::string& id);
    static void UmengFailLevel(const std::string& id);
};

}  // namespace VantorGame
