/*
 * Brings up SDL's audio subsystem and then the mixer, and takes them down in reverse order. The
 * format the mixer reports after opening is kept, to turn chunk sizes into seconds.
 */
#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace engine {

std::shared_ptr<AudioDevice> AudioDevice::Open(const char* driver, std::string* why) {
    // The override lasts only for this initialization; the reset below keeps it from affecting
    // later ones.
    if (driver) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    const int init = SDL_InitSubSystem(SDL_INIT_AUDIO);
    if (driver) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (init < 0) {
        if (why) *why = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) < 0) {
        if (why) *why = Mix_GetError();
        // Undoes the step that succeeded, as no device exists whose destructor would do it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::shared_ptr<AudioDevice> device(new AudioDevice());
    const char* current = SDL_GetCurrentAudioDriver();
    device->driver_ = current ? current : "";
    Uint16 format = 0;
    Mix_QuerySpec(&device->frequency_, &format, &device->channels_);
    device->bytesPerSample_ = SDL_AUDIO_BITSIZE(format) / 8;
    Mix_AllocateChannels(16);
    return device;
}

AudioDevice::~AudioDevice() {
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

double AudioDevice::SecondsOf(const Mix_Chunk* chunk) const {
    // For 44100 Hz, two channels and 2 bytes per sample this is 176400, so a chunk of 88200 bytes
    // lasts 0.5 seconds.
    const double bytesPerSecond = static_cast<double>(frequency_) * channels_ * bytesPerSample_;
    return chunk && bytesPerSecond > 0 ? chunk->alen / bytesPerSecond : 0;
}

}  // namespace engine
