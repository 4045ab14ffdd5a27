// The data an animator plays: its clips, and per layer the named states, the default and the transitions.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationClip.h"

namespace engine {

// Transitions are instant (no cross-fade). A trigger transition leaves `from` ("*" or empty: any
// state) when its trigger is set; a state's `next` is entered when the state's clip reaches its
// end. The JSON shape is in engine/anim/README.md.
class AnimatorController {
public:
    struct State {
        std::string name;
        std::string clip;  // empty: a state without motion, which ends at once
        float speed = 1;
        std::string next;  // entered when this state ends; empty: none
    };
    struct Transition {
        std::string from;
        std::string trigger;
        std::string to;
    };
    struct Layer {
        std::string name;
        std::string defaultState;  // empty: no state until Play
        std::vector<State> states;
        std::vector<Transition> transitions;
        const State* FindState(std::string_view name) const;
        int IndexOf(std::string_view name) const;
    };

    std::vector<std::shared_ptr<const AnimationClip>> clips;
    std::vector<Layer> layers;

    // Reads a controller. Anything malformed is logged and left out; never fails.
    static std::shared_ptr<AnimatorController> FromJson(const nlohmann::json& json);

    // The first clip of that name, or nullptr.
    const AnimationClip* FindClip(std::string_view name) const;
    // That clip's length in seconds, 0 when there is none.
    float ClipLength(std::string_view name) const;
};

}  // namespace engine
