/*
 * Plays through AudioSystem and remembers only voice numbers: main_ for Play and one entry in
 * shots_ for each one-shot. Later volume changes, stops and queries go to the system by those
 * numbers.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"

namespace engine {

namespace {
AudioSystem* System() {
    Application* app = Application::Instance();
    return app ? app->FindService<AudioSystem>() : nullptr;
}
}  // namespace

bool AudioSource::CanPlay(const char* what) const {
    if (isActiveAndEnabled()) return true;
    spdlog::warn("the audio source on '{}' is not active; {} refused", gameObject() ? gameObject()->name() : "", what);
    return false;
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (AudioSystem* s = System()) {
        // Each one-shot keeps its own scale, so a volume of 0.5 with a scale of 0.8 gives 0.4.
        s->SetVolume(main_, Level(1));
        for (const Shot& shot : shots_) s->SetVolume(shot.voice, Level(shot.scale));
    }
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    // Sends the unchanged volume again, so that Level picks up the new mute state for every voice.
    SetVolume(volume_);
}

void AudioSource::Play() {
    if (!CanPlay("Play")) return;
    AudioSystem* s = AudioSystem::Instance();
    if (!s || !clip_) return;
    // Stopped before main_ is overwritten, since the old voice could not be reached afterwards.
    s->Stop(main_);
    main_ = s->Play(clip_, Level(1), loop_);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!CanPlay("PlayOneShot")) return;
    AudioSystem* s = AudioSystem::Instance();
    if (!s || !clip) return;
    // Finished one-shots are dropped here, which keeps the list from growing with every call.
    std::erase_if(shots_, [s](const Shot& shot) { return !s->IsPlaying(shot.voice); });
    // A voice of 0 means nothing was started, so it is not recorded.
    if (uint64_t voice = s->Play(std::move(clip), Level(volumeScale), false)) shots_.push_back({voice, volumeScale});
}

void AudioSource::Stop() {
    AudioSystem* s = System();
    if (s) {
        s->Stop(main_);
        for (const Shot& shot : shots_) s->Stop(shot.voice);
    }
    // Forgotten even when there is no system left to stop them.
    main_ = 0;
    shots_.clear();
}

bool AudioSource::isPlaying() const {
    AudioSystem* s = System();
    if (!s) return false;
    if (main_ && s->IsPlaying(main_)) return true;
    return std::any_of(shots_.begin(), shots_.end(), [s](const Shot& shot) { return s->IsPlaying(shot.voice); });
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
