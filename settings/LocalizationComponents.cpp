/*
 * Registers two components under the names that templates use, each with a factory that adds the
 * component to the object and returns it. The LocalizedText factory copies the settings it can
 * read and logs a warning for a value it cannot use, so a bad template still yields a component
 * with its defaults.
 */
#include "settings/LocalizationComponents.h"

#include <spdlog/spdlog.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/data/LocalizationText.h"
#include "settings/LocalizedText.h"
#include "settings/StoreNotice.h"

namespace VantorGame {

namespace {

// A whole number goes through EnumFromNumber and a string is upper-cased first, so "first_letter"
// names FIRST_LETTER. A fraction, a boolean, null or an object gives none, which makes the caller
// warn and keep the default.
std::optional<LetterType> ReadCap(const nlohmann::json& value) {
    if (value.is_number_integer()) return engine::EnumFromNumber<LetterType>(value.get<long long>());
    if (value.is_string())
        return engine::EnumFromName<LetterType>(engine::LocalizationText::Upper(value.get<std::string>()));
    return std::nullopt;
}

}  // namespace

void RegisterLocalizationComponents() {
    engine::ComponentRegistry::Register(
        "LocalizedText", [](engine::GameObject& o, const nlohmann::json& s) -> engine::Component* {
            auto* text = o.AddComponent<LocalizedText>();
            if (auto it = s.find("key"); it != s.end()) {
                if (it->is_string())
                    text->key = it->get<std::string>();
                else
                    spdlog::warn("template: LocalizedText.key should be a text; '{}' shows nothing", o.name());
            }
            if (auto it = s.find("cap"); it != s.end()) {
                if (auto cap = ReadCap(*it))
                    text->cap = *cap;
                else
                    spdlog::warn(
                        "template: LocalizedText.cap should be one of EVERY_WORD, CUSTOM, LOWER, UPPER, "
                        "FIRST_LETTER; '{}' keeps EVERY_WORD",
                        o.name());
            }
            return text;
        });
    engine::ComponentRegistry::Register("StoreNotice", [](engine::GameObject& o, const nlohmann::json&) {
        return static_cast<engine::Component*>(o.AddComponent<StoreNotice>());
    });
}

}  // namespace VantorGame
