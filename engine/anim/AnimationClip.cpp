/*
 * Turns clip JSON into curves and timed events, then writes poses and finds passed events for a
 * given state time. FromJson validates and sorts once, and the sampling and event code relies on
 * that. A vector property is split into one curve per channel, so sampling deals only with single
 * numbers. State time can exceed the clip's length; ClipTime maps it into the clip. The clip holds
 * no playback state, so the players keep the time and pass it in.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

#include "engine/anim/AlphaTarget.h"
#include "engine/anim/AnimJson.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

using Property = AnimationClip::Property;

struct PropertyName {
    const char* name;
    Property first;
    int channels;  // 1 for a single channel, 3 for a vector read as x, y[, z]
};
// A three-channel entry names only its x property; ReadCurve adds 0, 1 and 2 to it, so x, y and z
// must stay consecutive in the Property enum.
constexpr PropertyName kProperties[] = {
    {"position", Property::PositionX, 3},   {"position.x", Property::PositionX, 1},
    {"position.y", Property::PositionY, 1}, {"position.z", Property::PositionZ, 1},
    {"scale", Property::ScaleX, 3},         {"scale.x", Property::ScaleX, 1},
    {"scale.y", Property::ScaleY, 1},       {"scale.z", Property::ScaleZ, 1},
    {"rotation", Property::Rotation, 1},    {"rotation.z", Property::Rotation, 1},
    {"alpha", Property::Alpha, 1},          {"active", Property::Active, 1},
};

void Apply(GameObject& target, Property property, float value) {
    Transform* t = target.transform();
    switch (property) {
        case Property::PositionX:
        case Property::PositionY:
        case Property::PositionZ: {
            // Each curve sets one channel, so the whole vector is read, changed and written back;
            // a lone "position.y" curve leaves x and z as they are.
            Vector3 p = t->localPosition();
            (property == Property::PositionX ? p.x : property == Property::PositionY ? p.y : p.z) = value;
            t->SetLocalPosition(p);
            break;
        }
        case Property::ScaleX:
        case Property::ScaleY:
        case Property::ScaleZ: {
            Vector3 s = t->localScale();
            (property == Property::ScaleX ? s.x : property == Property::ScaleY ? s.y : s.z) = value;
            t->SetLocalScale(s);
            break;
        }
        case Property::Rotation: t->SetLocalRotation(value); break;
        case Property::Alpha:
            if (auto* a = target.GetComponent<AlphaTarget>()) a->SetAlpha(value);
            break;
        case Property::Active: target.SetActive(value >= 0.5f); break;
    }
}

// Reads the keys of one curve entry into one to three channel curves.
bool ReadCurve(const nlohmann::json& entry, const std::string& context, std::vector<AnimationClip::Curve>& out) {
    // Nothing is added to out until every key has passed its checks, so a bad curve is left out
    // whole.
    const std::string property = AnimJson::String(entry, "property", "", context);
    const PropertyName* found = nullptr;
    for (const auto& p : kProperties)
        if (property == p.name) found = &p;
    if (!found) {
        spdlog::warn("{}: unknown property '{}'; curve left out", context, property);
        return false;
    }
    const auto keys = entry.find("keys");
    if (keys == entry.end() || !keys->is_array() || keys->empty()) {
        spdlog::warn("{}: curve '{}' has no keys; left out", context, property);
        return false;
    }
    AnimationClip::Curve base;
    base.path = AnimJson::String(entry, "path", "", context);
    const std::string interpolation = AnimJson::String(entry, "interpolation", "linear", context);
    base.step = interpolation == "step" || found->first == Property::Active;
    if (interpolation != "linear" && interpolation != "step")
        spdlog::warn("{}: interpolation '{}' is not linear or step; using linear", context, interpolation);

    int channels = found->channels;
    std::vector<AnimationClip::Curve> made(static_cast<size_t>(channels), base);
    for (int c = 0; c < channels; ++c)
        made[static_cast<size_t>(c)].property = static_cast<Property>(static_cast<int>(found->first) + c);
    for (const auto& key : *keys) {
        if (!key.is_array() || key.size() != 2 || !key[0].is_number()) {
            spdlog::warn("{}: curve '{}' has a key that is not [time, value]; curve left out", context, property);
            return false;
        }
        const float time = key[0].get<float>();
        const auto& v = key[1];
        if (channels == 1) {
            if (v.is_number())
                made[0].keys.push_back({time, v.get<float>()});
            else if (v.is_boolean())
                made[0].keys.push_back({time, v.get<bool>() ? 1.0f : 0.0f});
            else {
                spdlog::warn("{}: curve '{}' has a key value that is not a number; curve left out", context, property);
                return false;
            }
            continue;
        }
        // A vector: [x, y] or [x, y, z]; a single number is a uniform x and y (scale).
        if (v.is_number() && found->first == Property::ScaleX) {
            // Only x and y get keys: the key [0.5, 2] on "scale" sets both to 2 at 0.5 s and
            // leaves z untouched.
            made[0].keys.push_back({time, v.get<float>()});
            made[1].keys.push_back({time, v.get<float>()});
            continue;
        }
        if (!v.is_array() || (v.size() != 2 && v.size() != 3) ||
            !std::all_of(v.begin(), v.end(), [](const auto& e) { return e.is_number(); })) {
            spdlog::warn("{}: curve '{}' has a key value that is not [x, y] or [x, y, z]; curve left out", context,
                         property);
            return false;
        }
        for (size_t c = 0; c < v.size(); ++c) made[c].keys.push_back({time, v[c].get<float>()});
    }
    // A channel needs a value from every key or from none. With the keys [0, [1, 2]] and [1, [1,
    // 2, 3]], z has one value for two keys and the curve is left out; with two values throughout,
    // z stays empty and is dropped below.
    for (const auto& curve : made)
        if (!curve.keys.empty() && curve.keys.size() != keys->size()) {
            spdlog::warn("{}: curve '{}' mixes keys of two and three values; curve left out", context, property);
            return false;
        }
    for (auto& curve : made) {
        // Stored curves therefore have at least one key, which FromJson needs when it calls
        // keys.back().
        if (curve.keys.empty()) continue;
        // The stable sort keeps keys of equal time in written order, so a linear curve can jump:
        // it leads up to the first of them and goes on from the last.
        std::stable_sort(curve.keys.begin(), curve.keys.end(),
                         [](const auto& a, const auto& b) { return a.time < b.time; });
        out.push_back(std::move(curve));
    }
    return true;
}

}  // namespace

float AnimationClip::Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The returns above leave time strictly between the first and last key, so a key exists on
    // either side. With value 0 at 1 s and 10 at 3 s, time 1.5 gives f = 0.25 and the value 2.5; a
    // step curve stays at 0.
    auto after = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    const Key& b = *after;
    const Key& a = *(after - 1);
    if (step || b.time <= a.time) return a.value;
    const float f = (time - a.time) / (b.time - a.time);
    return a.value + (b.value - a.value) * f;
}

std::shared_ptr<AnimationClip> AnimationClip::FromJson(const nlohmann::json& json) {
    if (!json.is_object()) {
        spdlog::warn("an animation clip should be a JSON object; got {}", json.type_name());
        return nullptr;
    }
    auto clip = std::make_shared<AnimationClip>();
    clip->name = AnimJson::String(json, "name", "", "animation clip");
    const std::string context = "animation clip '" + clip->name + "'";
    clip->loop = AnimJson::Bool(json, "loop", false, context);
    if (auto curves = json.find("curves"); curves != json.end()) {
        if (!curves->is_array())
            spdlog::warn("{}: 'curves' should be an array", context);
        else
            for (const auto& entry : *curves) {
                if (!entry.is_object())
                    spdlog::warn("{}: a curve should be an object; left out", context);
                else
                    ReadCurve(entry, context, clip->curves);
            }
    }
    if (auto events = json.find("events"); events != json.end()) {
        if (!events->is_array())
            spdlog::warn("{}: 'events' should be an array", context);
        else
            for (const auto& entry : *events) {
                // A missing time reads as -1 and a missing name as empty, so either fails the
                // check below, as does an entry that is not an object.
                Event e{static_cast<float>(AnimJson::Number(entry, "time", -1, context)),
                        AnimJson::String(entry, "name", "", context)};
                if (e.time < 0 || e.name.empty())
                    spdlog::warn("{}: an event needs a time of 0 or more and a name; left out", context);
                else
                    clip->events.push_back(std::move(e));
            }
        std::stable_sort(clip->events.begin(), clip->events.end(),
                         [](const auto& a, const auto& b) { return a.time < b.time; });
    }
    // The latest key or event gives the default length. A given "length" of 0 or more replaces it
    // even when shorter, and keys after it are then not reached.
    float last = 0;
    for (const auto& c : clip->curves) last = std::max(last, c.keys.back().time);
    for (const auto& e : clip->events) last = std::max(last, e.time);
    clip->length = static_cast<float>(AnimJson::Number(json, "length", last, context));
    if (clip->length < 0) {
        spdlog::warn("{}: negative length; using {}", context, last);
        clip->length = last;
    }
    // A clip that stops at its length could miss a later event, so such an event moves to the end:
    // time 3 in a clip of length 2 becomes 2. The list stays sorted.
    for (auto& e : clip->events) e.time = std::min(e.time, clip->length);
    return clip;
}

// For length 2, a state time of 5 gives 1 when looping and 2 otherwise. A looping clip at exactly
// 2 is back at 0.
float AnimationClip::ClipTime(double stateTime) const {
    if (length <= 0 || stateTime <= 0) return 0;
    if (!loop) return static_cast<float>(std::min<double>(stateTime, length));
    return static_cast<float>(std::fmod(stateTime, static_cast<double>(length)));
}

void AnimationClip::Sample(GameObject& root, double stateTime) const {
    const float t = ClipTime(stateTime);
    for (const auto& curve : curves) {
        // The target is looked up on each call, and a curve whose child is not found is skipped.
        // Curves are applied in order, so the later of two curves on the same channel wins.
        GameObject* target = curve.path.empty() ? &root : root.FindChild(curve.path);
        if (target) Apply(*target, curve.property, curve.Evaluate(t));
    }
}

void AnimationClip::EventsBetween(double from, double to, bool includeFrom, std::vector<const Event*>& out) const {
    if (events.empty() || to < from) return;
    // The window is shifted by a hair, as the players' end checks are, so float sums of frame
    // deltas that fall just short of an event's time still pass it in the frame that ends there.
    constexpr double slack = 1e-6;
    // With from 1 and to 2, an event at 2 passes now and not again in the window that begins at 2;
    // an event at 1 passes only with includeFrom.
    auto passes = [&](double at) {
        return (at > from + slack || (includeFrom && at >= from - slack)) && at <= to + slack;
    };
    if (!loop || length <= 0) {
        for (const auto& e : events)
            if (passes(e.time)) out.push_back(&e);
        return;
    }
    const double len = length;
    // Starts one cycle early for an event at the clip's very end: with length 2 and includeFrom at
    // 2, that event belongs to cycle 0, while the time 2 already lies in cycle 1.
    const double firstCycle = std::floor((from + slack) / len) - 1;
    const double lastCycle = std::min(std::floor(to / len), firstCycle + 1000);  // a long stall passes each once
    for (double cycle = firstCycle; cycle <= lastCycle; ++cycle)
        for (const auto& e : events)
            if (passes(cycle * len + e.time)) out.push_back(&e);
}

}  // namespace engine
