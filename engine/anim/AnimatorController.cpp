/*
 * Builds a controller from JSON and looks up its states and clips by name. FromJson reads the
 * clips first, because ReadLayer checks the clip of each state against them; in the same way a
 * layer's states are read before its transitions and default. Bad entries are logged and then
 * dropped or replaced, and the result has at least one layer, even for input that is not an
 * object. Lookups are linear searches, and the first of several equal names wins.
 */
#include "engine/anim/AnimatorController.h"

#include <spdlog/spdlog.h>

#include "engine/anim/AnimJson.h"

namespace engine {

namespace {

AnimatorController::Layer ReadLayer(const nlohmann::json& json, const AnimatorController& controller, size_t index) {
    AnimatorController::Layer layer;
    const std::string context = "animator layer " + std::to_string(index);
    layer.name = AnimJson::String(json, "name", index == 0 ? "Base" : "Layer " + std::to_string(index), context);
    if (auto states = json.find("states"); states != json.end() && states->is_array()) {
        for (const auto& s : *states) {
            AnimatorController::State state;
            if (s.is_string()) {
                // A plain string serves as both names: "run" is a state run that plays the clip
                // run.
                state.name = state.clip = s.get<std::string>();
            } else {
                state.name = AnimJson::String(s, "name", "", context);
                state.clip = AnimJson::String(s, "clip", state.name, context);
                state.speed = static_cast<float>(AnimJson::Number(s, "speed", 1, context));
                state.next = AnimJson::String(s, "next", "", context);
            }
            if (state.name.empty()) {
                spdlog::warn("{}: a state needs a name; left out", context);
                continue;
            }
            if (state.speed < 0) {
                spdlog::warn("{}: state '{}' has a negative speed; using 0", context, state.name);
                state.speed = 0;
            }
            // The state itself stays, so transitions and next names that point to it still work;
            // without a clip it ends at its first advance.
            if (!state.clip.empty() && !controller.FindClip(state.clip)) {
                spdlog::warn("{}: state '{}' names the missing clip '{}'; it plays nothing", context, state.name,
                             state.clip);
                state.clip.clear();
            }
            layer.states.push_back(std::move(state));
        }
    } else if (json.contains("states")) {
        spdlog::warn("{}: 'states' should be an array", context);
    }
    if (auto transitions = json.find("transitions"); transitions != json.end() && transitions->is_array()) {
        for (const auto& t : *transitions) {
            AnimatorController::Transition tr{AnimJson::String(t, "from", "*", context),
                                              AnimJson::String(t, "trigger", "", context),
                                              AnimJson::String(t, "to", "", context)};
            // The target must be among the states read above. The from name is not checked: a
            // transition from an unknown state is kept but does not match.
            if (tr.trigger.empty() || !layer.FindState(tr.to)) {
                spdlog::warn("{}: a transition needs a trigger and a 'to' state of the layer; left out", context);
                continue;
            }
            layer.transitions.push_back(std::move(tr));
        }
    }
    // Only a warning, and the name is kept: AdvanceLayer looks it up again at the end of the state
    // and stays where it is when the lookup fails.
    for (const auto& s : layer.states)
        if (!s.next.empty() && !layer.FindState(s.next))
            spdlog::warn("{}: state '{}' goes on to the missing state '{}'", context, s.name, s.next);
    const std::string first = layer.states.empty() ? "" : layer.states.front().name;
    layer.defaultState = AnimJson::String(json, "default", first, context);
    // An empty default is allowed and means no state until Play, so only a name that is not found
    // falls back to the first state, which is itself empty when the layer has no states.
    if (!layer.defaultState.empty() && !layer.FindState(layer.defaultState)) {
        spdlog::warn("{}: the default state '{}' is missing; using '{}'", context, layer.defaultState, first);
        layer.defaultState = first;
    }
    return layer;
}

}  // namespace

const AnimatorController::State* AnimatorController::Layer::FindState(std::string_view name) const {
    const int i = IndexOf(name);
    // Points into the states vector, so it is valid only until that vector changes.
    return i < 0 ? nullptr : &states[static_cast<size_t>(i)];
}

int AnimatorController::Layer::IndexOf(std::string_view name) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const nlohmann::json& json) {
    auto controller = std::make_shared<AnimatorController>();
    if (!json.is_object()) {
        spdlog::warn("an animator controller should be a JSON object; got {}", json.type_name());
        controller->layers.emplace_back();
        return controller;
    }
    if (auto clips = json.find("clips"); clips != json.end() && clips->is_array()) {
        // A clip that comes back null is skipped, and states that name it are then treated as
        // having a missing clip.
        for (const auto& c : *clips)
            if (auto clip = AnimationClip::FromJson(c)) controller->clips.push_back(std::move(clip));
    } else if (json.contains("clips")) {
        spdlog::warn("animator controller: 'clips' should be an array");
    }
    if (auto layers = json.find("layers"); layers != json.end() && layers->is_array()) {
        for (const auto& l : *layers)
            controller->layers.push_back(ReadLayer(l, *controller, controller->layers.size()));
    } else if (json.contains("states")) {
        // Short form for a single layer: the controller object itself is read as layer 0.
        controller->layers.push_back(ReadLayer(json, *controller, 0));
    } else {
        // Clips only: one layer with a state per clip, and no state until one is played.
        nlohmann::json layer = {{"states", nlohmann::json::array()}, {"default", ""}};
        // Strings are enough here, since ReadLayer uses each as state and clip name. The explicit
        // empty default keeps it from choosing the first state.
        for (const auto& clip : controller->clips) layer["states"].push_back(clip->name);
        controller->layers.push_back(ReadLayer(layer, *controller, 0));
    }
    // Covers an empty layers array, so that layer 0 exists for callers; it has no states.
    if (controller->layers.empty()) controller->layers.emplace_back();
    return controller;
}

const AnimationClip* AnimatorController::FindClip(std::string_view name) const {
    for (const auto& c : clips)
        if (c->name == name) return c.get();
    return nullptr;
}

float AnimatorController::ClipLength(std::string_view name) const {
    const AnimationClip* clip = FindClip(name);
    return clip ? clip->length : 0;
}

}  // namespace engine
