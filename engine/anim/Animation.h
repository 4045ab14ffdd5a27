// The simple clip player: a list of clips, each with its own time, speed and playing flag.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationPlayer.h"

namespace engine {

// Play(name) stops the other clips and plays that one (from where it is when it already plays).
// A non-looping clip that reaches its end writes its last pose, stops, and rewinds to 0; the end
// listeners then hear of it. Stop() stops every clip and rewinds it, leaving the pose as it is.
// Sample() writes the pose of every playing clip at its current time, at once.
class Animation final : public AnimationPlayer {
public:
    struct State {
        std::string name;
        std::shared_ptr<const AnimationClip> clip;
        double time = 0;  // seconds
        float speed = 1;
        bool playing = false;
        float length() const { return clip ? clip->length : 0; }
        float normalizedTime() const { return length() > 0 ? static_cast<float>(time / length()) : 0; }
    };

    // Adds a clip under its own name (or the given one), replacing a clip of that name. The first
    // clip added becomes the default clip unless one is set.
    void AddClip(std::shared_ptr<const AnimationClip> clip, std::string name = {});
    State* GetState(std::string_view name);
    const std::vector<State>& states() const { return states_; }

    const std::string& defaultClip() const { return defaultClip_; }
    void SetDefaultClip(std::string name) { defaultClip_ = std::move(name); }
    // Plays the default clip from its start on the component's first frame, and again each time
    // it becomes live after that.
    bool playAutomatically() const { return playAutomatically_; }
    void SetPlayAutomatically(bool play) { playAutomatically_ = play; }

    // Empty name: the default clip. False (logged) when there is no such clip.
    bool Play(std::string_view name = {});
    void Stop();
    void Stop(std::string_view name);
    void Rewind();
    void Rewind(std::string_view name);
    // Sets a clip's time in seconds; the time moves on from the next frame.
    void SetTime(std::string_view name, double seconds);
    void SetSpeed(std::string_view name, float speed);
    void Sample();

    bool isPlaying() const;
    bool IsPlaying(std::string_view name) const;

    void Advance(float seconds) override;

    void Start() override;

protected:
    void Enabled() override;

private:
    struct Progress {
        bool firstAdvance = true;
        int64_t heldFrame = -1;
    };
    void Hold(size_t index);

    std::vector<State> states_;
    std::vector<Progress> progress_;
    std::string defaultClip_;
    bool playAutomatically_ = false;
    bool started_ = false;
};

}  // namespace engine
