/*
 * Holds the message lists and builds the map from language name to display name on demand, out of
 * the localization table.
 */
#include "settings/UIConstantString.h"

#include "settings/Localization.h"

namespace VantorGame {

const std::vector<std::string> UIConstantString::INVITE_MESSAGE = {
    "Come and play solitaire with me!",
    "Join me for a relaxing game of solitaire.",
};
const std::vector<std::string> UIConstantString::NOTIFICATION_BACK2GAME = {
    "Your cards are waiting for you.",
    "Come back and finish your game.",
};

std::map<std::string, std::string> UIConstantString::COUNTRY_LANGUAGE;

std::string UIConstantString::GetCountyLanguage(const std::string& name) {
    // If the table lists no languages the map stays empty, so the next call tries again.
    if (COUNTRY_LANGUAGE.empty()) {
        const engine::LocalizationTable& table = Localization::Table();
        const auto row = table.dictionary().find("language");
        for (size_t i = 0; i < table.languages().size(); ++i) {
            // A missing row, or one shorter than the language list, gives an empty display name
            // instead of a read past its end.
            const bool has = row != table.dictionary().end() && i < row->second.size();
            COUNTRY_LANGUAGE[table.languages()[i]] = has ? row->second[i] : std::string();
        }
    }
    const auto it = COUNTRY_LANGUAGE.find(name);
    return it == COUNTRY_LANGUAGE.end() ? std::string() : it->second;
}

}  // namespace VantorGame
