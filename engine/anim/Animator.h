// A component that plays an animator controller: one named state per layer, triggers, speed and end events.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/AnimatorController.h"

namespace engine {

// Each layer plays one state; layers are written in order, so a later layer wins on a property
// both animate. A state with a clip writes its pose at every pass, also after a non-looping clip
// has ended (the pose holds its last frame). Per pass and layer: at most one transition whose
// trigger is set is taken first (those from any state before those from the current state; it
// consumes its trigger; unused triggers stay set until taken or reset), then the state's time advances by delta x animator speed x state speed,
// clip events passed are sent, and when the clip reaches its end the end listeners hear of it
// (once for a non-looping clip, at each wrap for a looping one) and the state's `next`, if any,
// is entered with the time left over. Speed 0 freezes the time but still writes the pose.
// The animator keeps its states while disabled; it starts in each layer's default state when its
// controller is set.
class Animator final : public AnimationPlayer {
public:
    struct StateInfo {
        std::string name;          // empty when the layer plays no state
        float normalizedTime = 0;  // time / length; past 1 once a non-looping clip has ended
        float length = 0;          // the clip's length in seconds
        float speed = 1;           // the state's speed
        bool loop = false;
        bool IsName(std::string_view state) const { return name == state; }
    };

    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return controller_.get(); }

    // Enters a state. layer -1: the first layer that has it. normalizedTime: where to start
    // (0..1 of the clip); NaN (the default) restarts from 0 unless the layer already plays that
    // state. False (logged) when there is no such state.
    static constexpr float kKeepTime = std::numeric_limits<float>::quiet_NaN();
    bool Play(std::string_view state, int layer = -1, float normalizedTime = kKeepTime);

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;

    StateInfo GetCurrentStateInfo(int layer = 0) const;
    int layerCount() const { return static_cast<int>(layers_.size()); }
    bool HasState(std::string_view state, int layer = 0) const;

    float speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed < 0 ? 0 : speed; }

    // The length of the controller's first clip of that name; 0 without a controller or clip.
    float ClipLength(std::string_view clip) const;

    void Advance(float seconds) override;

private:
    struct LayerState {
        int state = -1;   // index into the layer's states
        double time = 0;  // seconds of clip time since the state began
        bool firstAdvance = true;
        bool ended = false;
        int64_t heldFrame = -1;  // the frame in which the state was entered or its time set
        uint64_t entry = 0;      // changes each time a state is entered
    };

    void Enter(size_t layer, int state, double time);
    bool TakeTriggers(size_t layer);
    bool AdvanceLayer(size_t layer, float seconds);
    const AnimationClip* ClipOf(size_t layer) const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<LayerState> layers_;
    std::vector<std::string> triggers_;
    float speed_ = 1;
    uint64_t entries_ = 0;
};

}  // namespace engine
