/*
 * Passes loading on to the running AudioSystem and frees the decoded chunk when the clip is
 * destroyed.
 */
#include "engine/audio/AudioClip.h"

#include <SDL_mixer.h>
#include <spdlog/spdlog.h>

#include "engine/audio/AudioSystem.h"

namespace engine {

AudioClip::AudioClip(std::shared_ptr<AudioDevice> device, Mix_Chunk* chunk, std::string name, double length)
    : device_(std::move(device)), chunk_(chunk), name_(std::move(name)), length_(length) {}

// The body runs before the members are destroyed, so device_ still keeps the mixer open while the
// chunk is freed.
AudioClip::~AudioClip() {
    if (chunk_) Mix_FreeChunk(chunk_);
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    AudioSystem* system = AudioSystem::Instance();
    if (!system) spdlog::error("sound '{}' not loaded: no application is running", path);
    return system ? system->LoadClip(path) : nullptr;
}

std::shared_ptr<AudioClip> AudioClip::LoadFromMemory(const void* bytes, size_t size, std::string name) {
    AudioSystem* system = AudioSystem::Instance();
    // The name is needed for the log, so it is moved only in the call that loads.
    if (!system) spdlog::error("sound '{}' not loaded: no application is running", name);
    return system ? system->LoadClip(bytes, size, std::move(name)) : nullptr;
}

}  // namespace engine
