// Lenient reads of animation settings from JSON: a missing value keeps its default, a wrong one is logged.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Vector3.h"

namespace engine {

class AnimJson {
public:
    // Each reads json[key]; when the key is missing the fallback comes back silently; when the
    // value has the wrong type, the fallback comes back and a warning names context and key.
    static double Number(const nlohmann::json& json, std::string_view key, double fallback, std::string_view context);
    static bool Bool(const nlohmann::json& json, std::string_view key, bool fallback, std::string_view context);
    static std::string String(const nlohmann::json& json, std::string_view key, std::string fallback,
                              std::string_view context);
    // A number (all of x, y and z) or an array of two or three numbers (z kept from the fallback).
    static Vector3 Vector(const nlohmann::json& json, std::string_view key, Vector3 fallback, std::string_view context);
    // The same for a value that is not in an object.
    static std::optional<Vector3> ToVector(const nlohmann::json& value, Vector3 fallback);
};

}  // namespace engine
