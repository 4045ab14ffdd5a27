// Reads a component's settings from a screen template: a missing key is no value; a wrong one is logged and skipped.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

namespace engine {

// Values: numbers; booleans; strings; Vector2 as [x, y] or {"x": …, "y": …}; Color as
// "#rrggbb", "#rrggbbaa" or [r, g, b] / [r, g, b, a] in 0..1; Rect as [x, y, width, height];
// enumerations by name, case-insensitive.
class TemplateSettings {
public:
    TemplateSettings(const nlohmann::json& settings, std::string component);

    bool Has(std::string_view key) const;
    std::optional<float> Float(std::string_view key) const;
    std::optional<int> Int(std::string_view key) const;
    std::optional<bool> Bool(std::string_view key) const;
    std::optional<std::string> String(std::string_view key) const;
    std::optional<Vector2> Vec2(std::string_view key) const;
    std::optional<Color> ColorValue(std::string_view key) const;
    std::optional<Rect> RectValue(std::string_view key) const;
    // A number, or [min, max] (a single number gives min = max).
    std::optional<std::pair<float, float>> FloatRange(std::string_view key) const;
    template <class E>
    std::optional<E> Enum(std::string_view key, std::initializer_list<std::pair<std::string_view, E>> names) const {
        auto text = String(key);
        if (!text) return std::nullopt;
        for (const auto& [name, value] : names)
            if (EqualNoCase(name, *text)) return value;
        Warn(key, "one of its names");
        return std::nullopt;
    }

    // The value under a key, or nullptr.
    const nlohmann::json* Find(std::string_view key) const;
    void Warn(std::string_view key, std::string_view expected) const;

private:
    static bool EqualNoCase(std::string_view a, std::string_view b);

    const nlohmann::json& settings_;
    std::string component_;
};

}  // namespace engine
