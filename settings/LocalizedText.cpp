/*
 * Writes a localized text into the Text component of the same object. SetText fetches the key's
 * text, cases it for the language shown and strips the colour tags. The language listener is held
 * from Awake to OnDestroy.
 */
#include "settings/LocalizedText.h"

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/data/LocalizationText.h"
#include "engine/render/Text.h"
#include "settings/Localization.h"

namespace VantorGame {

using engine::LocalizationText;

void LocalizedText::Awake() {
    Messenger::AddListener(Localization::LANGUAGE_CHANGED, listener_);
    listening_ = true;
}

void LocalizedText::OnDestroy() {
    // The flag keeps an object destroyed before its Awake from removing a listener it never added.
    if (listening_) Messenger::RemoveListener(Localization::LANGUAGE_CHANGED, listener_);
    listening_ = false;
}

void LocalizedText::SetText() {
    engine::Text* text = gameObject() ? gameObject()->GetComponent<engine::Text>() : nullptr;
    if (!text) {
        spdlog::warn("fernhollow: LocalizedText '{}' on '{}' has no Text to write into", key,
                     gameObject() ? gameObject()->name() : "?");
        return;
    }
    text->SetText(LocalizationText::RemoveColourTags(Cased(Localization::Get(key), cap)));
}

std::string LocalizedText::UppercaseFirst(const std::string& text) { return LocalizationText::FirstUpper(text); }

bool LocalizedText::UsesTitleCase(std::string_view language) { return language == "English"; }

std::string LocalizedText::Cased(const std::string& text, LetterType cap) {
    // Casing follows the language the text came from, which is the table's first when the current
    // one has no column.
    return Cased(text, cap, Localization::ShownLanguage());
}

std::string LocalizedText::Cased(const std::string& text, LetterType cap, std::string_view language) {
    if (cap == LetterType::CUSTOM) return text;
    if (cap == LetterType::UPPER) return LocalizationText::Upper(text);
    if (!UsesTitleCase(language)) {
        // Lowering first would lose the capitals the language itself writes (German nouns, names).
        return cap == LetterType::LOWER ? text : UppercaseFirst(text);
    }
    // English "new GAME" becomes "New Game" with EVERY_WORD and "New game" with FIRST_LETTER;
    // German "neues Spiel" has left above as "Neues Spiel" for both.
    switch (cap) {
        case LetterType::EVERY_WORD: return LocalizationText::Title(LocalizationText::Lower(text));
        case LetterType::LOWER: return LocalizationText::Lower(text);
        case LetterType::FIRST_LETTER: return UppercaseFirst(LocalizationText::Lower(text));
        case LetterType::CUSTOM:
        case LetterType::UPPER: break;
    }
    return text;
}

}  // namespace VantorGame
