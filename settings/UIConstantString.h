// The game's fixed texts and keys, and the display names of the languages.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace VantorGame {

// The texts are localization keys as well: a screen looks them up (lower-cased) before showing them.
struct UIConstantString {
    static constexpr const char* version = "1.10.014";
    static constexpr const char* RATE_3_STAR_TIP = "Thanks for your rating.";
    static constexpr const char* RATE_5_STAR_TIP = "Congratulation! Check new card back in option";
    static constexpr const char* DAILY_SOLVED = "solved";
    static constexpr const char* DAILY_UNSOLVED = "unsolved";
    static constexpr const char* NOTIFICATION_UNFINISH = "You are running an unfinished game.";
    static constexpr const char* NOTIFICATION_DAILY_GAME = "New Daily Challenge is ready.";
    static constexpr const char* STATS_RESET_TIP = "Are you sure you want to reset statistics?";
    static constexpr const char* GAME_NAME = "solitaire";
    static constexpr const char* INVITE_TITLE = "Invite Title";
    static constexpr const char* INVITE_FRIENDS_MESSAGE = "Invite Friends to unlock new card back style?";
    static constexpr const char* DAILY_CHALLENGE_NO_NET = "nonet";
    static constexpr const char* QUIT_GAME = "quit game";
    static constexpr const char* APPLY_BACKDROP = "apply backdrop";
    static constexpr const char* VIDEO_NOT_READY = "Video isn't ready yet.\nPlease try again later.";

    static const std::vector<std::string> INVITE_MESSAGE;
    static const std::vector<std::string> NOTIFICATION_BACK2GAME;

    // Language name to display name; filled on the first GetCountyLanguage call.
    static std::map<std::string, std::string> COUNTRY_LANGUAGE;

    // The display name of a known language: the table's "language" row in that language's column.
    // Built once, from the table as it is at the first call; empty for a name the table lacks.
    static std::string GetCountyLanguage(const std::string& name);
};

}  // namespace VantorGame
