// A keyframed animation as data: curves of local position, scale, rotation, opacity and activity, and events.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class GameObject;

// Curves target the player's object or a descendant by name path ("" is the object itself).
// Values between keys are interpolated linearly (or held, for step curves; "active" is always a
// step curve, on at 0.5 and above). Before the first key a curve holds the first value, after
// the last key the last. Only the channels a clip has keys for are written.
class AnimationClip {
public:
    enum class Property { PositionX, PositionY, PositionZ, ScaleX, ScaleY, ScaleZ, Rotation, Alpha, Active };
    struct Key {
        float time = 0;
        float value = 0;
    };
    struct Curve {
        std::string path;
        Property property = Property::PositionX;
        bool step = false;
        std::vector<Key> keys;  // sorted by time
        float Evaluate(float time) const;
    };
    struct Event {
        float time = 0;
        std::string name;
    };

    std::string name;
    float length = 0;  // seconds; a clip read from JSON without one lasts until its last key or event
    bool loop = false;
    std::vector<Curve> curves;
    std::vector<Event> events;  // sorted by time

    // Reads a clip (shape in engine/anim/README.md). Malformed curves or events are logged and
    // left out; nullptr (logged) when the value is not an object.
    static std::shared_ptr<AnimationClip> FromJson(const nlohmann::json& json);

    // The clip time at a time since the state began: wrapped when looping, else held at the ends.
    float ClipTime(double stateTime) const;
    // Writes the pose at a state time to root and its descendants.
    void Sample(GameObject& root, double stateTime) const;
    // The events passed when a state's time goes from `from` to `to`: those after from up to and
    // including to, and also one exactly at from when includeFrom (a state's first advance).
    void EventsBetween(double from, double to, bool includeFrom, std::vector<const Event*>& out) const;
};

}  // namespace engine
