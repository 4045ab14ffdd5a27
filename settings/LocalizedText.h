// A text of a screen that shows one localization key in the current language and follows its changes.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "sdk/bus/Messenger.h"
#include "settings/LetterType.h"

namespace engine {
class Text;
}

namespace VantorGame {

// Sits on an object with a Text. It writes its text on its first frame and on every
// "language_changed": the lower-cased key looked up, cased by cap, colour tags removed.
class LocalizedText : public engine::Behaviour {
public:
    std::string key;
    LetterType cap = LetterType::EVERY_WORD;

    void Awake() override;
    void Start() override { SetText(); }
    void OnDestroy() override;

    void SetText();
    void OnLanguageChanged() { SetText(); }
    // The text with its first character upper case; the empty text stays empty.
    static std::string UppercaseFirst(const std::string& text);
    // The table text as cap cases it in the language the table shows. The casings that lower a
    // text and raise letters (EVERY_WORD, FIRST_LETTER, LOWER) work so only in a language that
    // writes titles in title case (English); every other language keeps the table's casing, with
    // its first letter raised for EVERY_WORD and FIRST_LETTER. UPPER and CUSTOM are the same in all.
    static std::string Cased(const std::string& text, LetterType cap);
    static std::string Cased(const std::string& text, LetterType cap, std::string_view language);
    static bool UsesTitleCase(std::string_view language);

private:
    bool listening_ = false;
    BusListener<> listener_{this, [this] { OnLanguageChanged(); }};
};

}  // namespace VantorGame
