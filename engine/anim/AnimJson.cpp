/*
 * Reads single settings from JSON and checks the type before each conversion, so a wrong type ends
 * in a warning and the fallback rather than an exception. The readers share one path: Member finds
 * the value, the reader tests its type, and Wrong logs a mismatch.
 */
#include "engine/anim/AnimJson.h"

#include <spdlog/spdlog.h>

namespace engine {

namespace {
// A null value, or a json that is not an object, counts as a missing key, so the readers fall back
// without a warning. The pointer refers into json and must not outlive it.
const nlohmann::json* Member(const nlohmann::json& json, std::string_view key) {
    if (!json.is_object()) return nullptr;
    auto it = json.find(key);
    return it == json.end() || it->is_null() ? nullptr : &*it;
}
void Wrong(std::string_view context, std::string_view key, const char* wanted) {
    spdlog::warn("{}: '{}' should be {}; keeping its default", context, key, wanted);
}
}  // namespace

double AnimJson::Number(const nlohmann::json& json, std::string_view key, double fallback, std::string_view context) {
    const nlohmann::json* v = Member(json, key);
    if (!v) return fallback;
    if (v->is_number()) return v->get<double>();
    Wrong(context, key, "a number");
    return fallback;
}

bool AnimJson::Bool(const nlohmann::json& json, std::string_view key, bool fallback, std::string_view context) {
    const nlohmann::json* v = Member(json, key);
    if (!v) return fallback;
    if (v->is_boolean()) return v->get<bool>();
    Wrong(context, key, "true or false");
    return fallback;
}

std::string AnimJson::String(const nlohmann::json& json, std::string_view key, std::string fallback,
                             std::string_view context) {
    const nlohmann::json* v = Member(json, key);
    if (!v) return fallback;
    if (v->is_string()) return v->get<std::string>();
    Wrong(context, key, "a text");
    return fallback;
}

// Returning nullopt leaves the logging to the caller. With fallback (1, 1, 1), the value 2 gives
// (2, 2, 2), [2, 3] gives (2, 3, 1), and [2] or [2, "a"] gives nullopt.
std::optional<Vector3> AnimJson::ToVector(const nlohmann::json& value, Vector3 fallback) {
    if (value.is_number()) {
        const float f = value.get<float>();
        return Vector3{f, f, f};
    }
    if (value.is_array() && (value.size() == 2 || value.size() == 3)) {
        for (const auto& e : value)
            if (!e.is_number()) return std::nullopt;
        return Vector3{value[0].get<float>(), value[1].get<float>(),
                       value.size() == 3 ? value[2].get<float>() : fallback.z};
    }
    return std::nullopt;
}

Vector3 AnimJson::Vector(const nlohmann::json& json, std::string_view key, Vector3 fallback, std::string_view context) {
    const nlohmann::json* v = Member(json, key);
    if (!v) return fallback;
    if (auto out = ToVector(*v, fallback)) return *out;
    Wrong(context, key, "a number or an array of two or three numbers");
    return fallback;
}

}  // namespace engine
