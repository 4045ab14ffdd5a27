// A text of a screen that shows one localization key in the current language and follows its changes.
#pragma once

#include <string>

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
    // The table text as cap cases it.
    static std::string Cased(const std::string& text, LetterType cap);

private:
    bool listening_ = false;
    BusListener<> listener_{this, [this] { OnLanguageChanged(); }};
};

}  // namespace VantorGame
