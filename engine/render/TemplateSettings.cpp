/*
 * Reads typed values out of one component's JSON object. Each typed getter goes through Find,
 * returns no value quietly when the key is absent, and calls Warn when the value has the wrong
 * shape, so the caller's default stands in both cases. The array forms of vectors, colours,
 * rectangles and ranges share the Numbers helper.
 */
#include "engine/render/TemplateSettings.h"

#include <cctype>
#include <cmath>

#include <spdlog/spdlog.h>

namespace engine {

// Only a reference to the JSON is held, so the document must outlive this object. Null settings
// count as none given and are not logged.
TemplateSettings::TemplateSettings(const nlohmann::json& settings, std::string component)
    : settings_(settings), component_(std::move(component)) {
    if (!settings_.is_null() && !settings_.is_object())
        spdlog::warn("template: the settings of {} are not an object; defaults kept", component_);
}

const nlohmann::json* TemplateSettings::Find(std::string_view key) const {
    if (!settings_.is_object()) return nullptr;
    auto it = settings_.find(std::string(key));
    // An explicit null is treated like a missing key, so a template can write null to keep a
    // default without a warning.
    if (it == settings_.end() || it->is_null()) return nullptr;
    return &*it;
}

bool TemplateSettings::Has(std::string_view key) const { return Find(key) != nullptr; }

void TemplateSettings::Warn(std::string_view key, std::string_view expected) const {
    const nlohmann::json* v = Find(key);
    spdlog::warn("template: {}.{} should be {}, not {}; the default is kept", component_, key, expected,
                 v ? v->dump() : std::string("nothing"));
}

bool TemplateSettings::EqualNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The casts to unsigned char matter: std::tower-style character functions such as std::tolower
    // are undefined for negative values, which a plain char can hold.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::optional<float> TemplateSettings::Float(std::string_view key) const {
    const nlohmann::json* v = Find(key);
    if (!v) return std::nullopt;
    if (v->is_number()) {
        const double d = v->get<double>();
        if (std::isfinite(d)) return static_cast<float>(d);
    }
    Warn(key, "a number");
    return std::nullopt;
}

std::optional<int> TemplateSettings::Int(std::string_view key) const {
    const nlohmann::json* v = Find(key);
    if (!v) return std::nullopt;
    if (v->is_number()) {
        const double d = v->get<double>();
        // A whole number may be written with a fraction part: 3.0 gives 3, while 3.5 is refused.
        // The 2e9 bound keeps the cast inside the range of a 32-bit int.
        if (std::isfinite(d) && d == std::floor(d) && std::abs(d) < 2e9) return static_cast<int>(d);
    }
    Warn(key, "a whole number");
    return std::nullopt;
}

std::optional<bool> TemplateSettings::Bool(std::string_view key) const {
    const nlohmann::json* v = Find(key);
    if (!v) return std::nullopt;
    if (v->is_boolean()) return v->get<bool>();
    Warn(key, "true or false");
    return std::nullopt;
}

std::optional<std::string> TemplateSettings::String(std::string_view key) const {
    const nlohmann::json* v = Find(key);
    if (!v) return std::nullopt;
    if (v->is_string()) return v->get<std::string>();
    Warn(key, "a text");
    return std::nullopt;
}

namespace {
// Copies a JSON array of minCount to maxCount finite numbers into out, which needs room for
// maxCount. Slots beyond the array's length are left untouched; after a false return, out may be
// partly written.
bool Numbers(const nlohmann::json& v, size_t minCount, size_t maxCount, float* out) {
    if (!v.is_array() || v.size() < minCount || v.size() > maxCount) return false;
    for (size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_number()) return false;
        const double d = v[i].get<double>();
        if (!std::isfinite(d)) return false;
        out[i] = static_cast<float>(d);
    }
    return true;
}
}  // namespace

std::optional<Vector2> TemplateSettings::Vec2(std::string_view key) const {
    const nlohmann::json* v = Find(key);
    if (!v) return std::nullopt;
    float n[2];
    if (Numbers(*v, 2, 2, n)) return Vector2{n[0], n[1]};
    // The contains checks must come first, since operator[] on a const object needs the key to
    // exist.
    if (v->is_object() && v->contains("x") && v->contains("y") && (*v)["x"].is_number() && (*v)["y"].is_number())
        return Vector2{(*v)["x"].get<float>(), (*v)["y"].get<float>()};
    Warn(key, "[x, y]");
    return std::nullopt;
}

std::optional<Color> TemplateSettings::ColorValue(std::string_view key) const {
    const nlohmann::json* v = Find(key);
    if (!v) return std::nullopt;
    // A string that is no colour falls through to Numbers, which refuses it as no array, so it is
    // logged once below.
    if (v->is_string())
        if (auto c = Color::FromHex(v->get<std::string>())) return c;
    // Alpha starts at 1 and Numbers leaves it alone for three elements: [0.2, 0.4, 0.6] becomes an
    // opaque colour.
    float n[4] = {1, 1, 1, 1};
    if (Numbers(*v, 3, 4, n)) return Color{n[0], n[1], n[2], n[3]};
    Warn(key, "a colour (\"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a])");
    return std::nullopt;
}

std::optional<Rect> TemplateSettings::RectValue(std::string_view key) const {
    const nlohmann::json* v = Find(key);
    if (!v) return std::nullopt;
    float n[4];
    if (Numbers(*v, 4, 4, n)) return Rect{n[0], n[1], n[2], n[3]};
    Warn(key, "[x, y, width, height]");
    return std::nullopt;
}

std::optional<std::pair<float, float>> TemplateSettings::FloatRange(std::string_view key) const {
    const nlohmann::json* v = Find(key);
    if (!v) return std::nullopt;
    if (v->is_number()) {
        const float f = v->get<float>();
        return std::pair{f, f};
    }
    float n[2];
    // The two ends may come in either order: [5, 2] gives the range 2 to 5.
    if (Numbers(*v, 2, 2, n)) return std::pair{std::min(n[0], n[1]), std::max(n[0], n[1])};
    Warn(key, "a number or [min, max]");
    return std::nullopt;
}

}  // namespace engine
