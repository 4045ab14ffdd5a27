// A component that plays clips: one main voice (Play) and any number of overlapping one-shots.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {

class AudioClip;

// Plays only while active and enabled: playing on an inactive source is refused (logged), and a
// source that stops being live stops its sound. Volume and mute apply at once to what plays;
// a muted source keeps playing, silently.
class AudioSource final : public Behaviour {
public:
    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    void SetClip(std::shared_ptr<const AudioClip> clip) { clip_ = std::move(clip); }
    float volume() const { return volume_; }
    void SetVolume(float volume);
    bool mute() const { return mute_; }
    void SetMute(bool mute);
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }

    // Plays the clip from its start, cutting what the previous Play started.
    void Play();
    // Plays a clip once over whatever plays already, at volume x volumeScale.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1);
    // Stops the main voice and every one-shot.
    void Stop();
    // True while the main voice or a one-shot plays.
    bool isPlaying() const;

    void OnDisable() override;

private:
    struct Shot {
        uint64_t voice;
        float scale;
    };
    bool CanPlay(const char* what) const;
    float Level(float scale) const { return mute_ ? 0 : volume_ * scale; }

    std::shared_ptr<const AudioClip> clip_;
    float volume_ = 1;
    bool mute_ = false;
    bool loop_ = false;
    uint64_t main_ = 0;
    std::vector<Shot> shots_;
};

}  // namespace engine
