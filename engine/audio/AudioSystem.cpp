/*
 * Plays clips as numbered voices through SDL_mixer, with the same bookkeeping when nothing can be
 * heard. The first load, play or mode query runs Open, which settles mode_ once, and later steps
 * branch on it. Play adds an entry to voices_ and returns its id, by which IsPlaying, Stop and
 * SetVolume find the entry again. A finished voice can stay in voices_ until Sweep drops it at the
 * end of the frame, so queries ask Playing instead of trusting that an entry exists.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>

#include <SDL.h>
#include <SDL_mixer.h>
#include <spdlog/spdlog.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
// Ignores case, so "Dummy" matches. Null, meaning the variable is unset, gives false and lets Open
// try a real device.
bool IsSilentDriver(const char* name) {
    if (!name) return false;
    std::string lower(name);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower == "dummy" || lower == "disk";
}
}  // namespace

AudioSystem::AudioSystem(Application& app) : app_(app) {
    system_ = app.AddSystem(FramePhase::EndOfFrame, [this] { Sweep(); });
}

// The end-of-frame system captures this, so it is removed before the object goes away.
AudioSystem::~AudioSystem() {
    app_.RemoveSystem(system_);
    StopAll();
}

AudioSystem* AudioSystem::Instance() {
    Application* app = Application::Instance();
    return app ? &app->Service<AudioSystem>() : nullptr;
}

void AudioSystem::Open() {
    if (opened_) return;
    // Set before the attempt, so a failed open is not retried on each load or play.
    opened_ = true;
    const char* asked = std::getenv("SDL_AUDIODRIVER");
    std::string why;
    if (!IsSilentDriver(asked)) {
        device_ = AudioDevice::Open(nullptr, &why);
        if (device_) {
            mode_ = Mode::Device;
            spdlog::info("sound plays on the '{}' audio driver", device_->driver());
            return;
        }
        spdlog::warn("no audio device ({}); sound is silent", why);
    } else {
        // The disk driver would write a file; the dummy one is as silent and writes nothing.
        spdlog::info("audio driver '{}': sound is silent", asked);
    }
    device_ = AudioDevice::Open("dummy", &why);
    if (device_) {
        mode_ = Mode::Silent;
        return;
    }
    mode_ = Mode::Off;
    spdlog::warn("the mixer cannot open even without a device ({}); sounds are not loaded", why);
}

// Opens the mixer first, so the answer is the settled mode and not the initial Off.
AudioSystem::Mode AudioSystem::mode() {
    Open();
    return mode_;
}

std::shared_ptr<AudioClip> AudioSystem::Decode(void* rwops, const std::string& name) {
    auto* rw = static_cast<SDL_RWops*>(rwops);
    if (!rw) {
        spdlog::warn("cannot open the sound '{}': {}", name, SDL_GetError());
        return nullptr;
    }
    // The 1 makes the mixer close rw whether or not decoding succeeds, so neither path below frees
    // it.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 1);
    if (!chunk) {
        spdlog::warn("cannot read the sound '{}': {}", name, Mix_GetError());
        return nullptr;
    }
    // device_ is set here because both LoadClip overloads return early in Off mode.
    return std::shared_ptr<AudioClip>(new AudioClip(device_, chunk, name, device_->SecondsOf(chunk)));
}

std::shared_ptr<AudioClip> AudioSystem::LoadClip(const std::string& path) {
    Open();
    if (mode_ == Mode::Off) return nullptr;
    return Decode(SDL_RWFromFile(path.c_str(), "rb"), path);
}

std::shared_ptr<AudioClip> AudioSystem::LoadClip(const void* bytes, size_t size, std::string name) {
    Open();
    if (mode_ == Mode::Off) return nullptr;
    // SDL takes the size as an int, so a larger buffer is refused before the cast could overflow.
    if (!bytes || size == 0 || size > static_cast<size_t>(std::numeric_limits<int>::max())) {
        spdlog::warn("cannot read the sound '{}': no data", name);
        return nullptr;
    }
    return Decode(SDL_RWFromConstMem(bytes, static_cast<int>(size)), name);
}

// Muting and the master level are combined only here, leaving v.volume as the caller set it, so
// unmuting restores the old level. With volume 0.5 and master 0.5 the level is 0.25, which is 32
// of the mixer's 128.
void AudioSystem::Apply(const Voice& v) const {
    if (mode_ != Mode::Device || v.channel < 0) return;
    const float level = muted_ ? 0 : std::clamp(v.volume, 0.0f, 1.0f) * master_;
    Mix_Volume(v.channel, static_cast<int>(std::lround(level * MIX_MAX_VOLUME)));
}

// Ids start at 1, which leaves 0 free to mean that nothing started.
uint64_t AudioSystem::Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
    Open();
    if (!clip || !clip->chunk() || mode_ == Mode::Off) return 0;
    Voice v;
    v.id = nextVoice_++;
    v.volume = volume;
    if (mode_ == Mode::Device) {
        int channel = Mix_PlayChannel(-1, clip->chunk(), loop ? -1 : 0);
        // Mix_AllocateChannels(-1) only reports the current count, so 8 channels become 16. Sounds
        // already playing keep their channels.
        if (channel < 0) {
            // Every channel is busy: make room for more and try once more.
            Mix_AllocateChannels(Mix_AllocateChannels(-1) * 2);
            channel = Mix_PlayChannel(-1, clip->chunk(), loop ? -1 : 0);
        }
        if (channel < 0) {
            spdlog::warn("the sound '{}' could not play: {}", clip->name(), Mix_GetError());
            return 0;
        }
        // The mixer hands out only channels that have finished, so an older voice there is over.
        std::erase_if(voices_, [channel](const Voice& o) { return o.channel == channel; });
        // With the finished voice's entry gone, a late Stop or SetVolume on its id cannot reach
        // the new sound in the same channel.
        v.channel = channel;
        // A mixer channel keeps the volume of its previous sound, so the level must be set for
        // each new voice.
        Apply(v);
    } else {
        // A 2.5 second clip started at 10.0 ends at 12.5; a looping one lasts until it is stopped.
        v.endsAt = loop ? std::numeric_limits<double>::infinity() : Time::unscaledTime() + clip->length();
    }
    v.clip = std::move(clip);
    voices_.push_back(std::move(v));
    return voices_.back().id;
}

// The small margin absorbs rounding in the summed frame times, so a voice due to end on this frame
// does not linger for another.
bool AudioSystem::Playing(const Voice& v) const {
    if (mode_ == Mode::Device) return v.channel >= 0 && Mix_Playing(v.channel) != 0;
    return Time::unscaledTime() + 1e-6 < v.endsAt;
}

// An id that was stopped, swept or never given out is simply not playing.
bool AudioSystem::IsPlaying(uint64_t voice) const {
    for (const auto& v : voices_)
        if (v.id == voice) return Playing(v);
    return false;
}

void AudioSystem::Stop(uint64_t voice) {
    for (auto it = voices_.begin(); it != voices_.end(); ++it)
        if (it->id == voice) {
            if (mode_ == Mode::Device && it->channel >= 0) Mix_HaltChannel(it->channel);
            voices_.erase(it);
            // The erase invalidates the iterator, so the loop must end here.
            return;
        }
}

void AudioSystem::SetVolume(uint64_t voice, float volume) {
    for (auto& v : voices_)
        if (v.id == voice) {
            // Stored unclamped; Apply limits it to 0..1 when it sets the channel.
            v.volume = volume;
            Apply(v);
        }
}

void AudioSystem::StopAll() {
    // Play stores a voice in Device mode only once it has a channel. That matters because -1 would
    // halt every channel in the mixer.
    if (mode_ == Mode::Device)
        for (const auto& v : voices_) Mix_HaltChannel(v.channel);
    voices_.clear();
}

size_t AudioSystem::playingCount() const {
    return static_cast<size_t>(
        std::count_if(voices_.begin(), voices_.end(), [this](const Voice& v) { return Playing(v); }));
}

void AudioSystem::SetMasterVolume(float volume) {
    master_ = std::clamp(volume, 0.0f, 1.0f);
    for (const auto& v : voices_) Apply(v);
}

void AudioSystem::SetMuted(bool muted) {
    muted_ = muted;
    for (const auto& v : voices_) Apply(v);
}

// Dropping a voice also releases its hold on the clip.
void AudioSystem::Sweep() {
    std::erase_if(voices_, [this](const Voice& v) { return !Playing(v); });
}

}  // namespace engine
