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

std::string LocalizedText::Cased(const std::string& text, LetterType cap) {
    switch (cap) {
        case LetterType::EVERY_WORD: return LocalizationText::Title(LocalizationText::Lower(text));
        case LetterType::CUSTOM: return text;
        case LetterType::LOWER: return LocalizationText::Lower(text);
        case LetterType::UPPER: return LocalizationText::Upper(text);
        case LetterType::FIRST_LETTER: return UppercaseFirst(LocalizationText::Lower(text));
    }
    return text;
}

}  // namespace VantorGame
