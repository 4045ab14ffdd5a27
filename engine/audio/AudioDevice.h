// The opened mixer on SDL's audio subsystem, shared by the audio system and every loaded clip.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

struct Mix_Chunk;

namespace engine {

// Closed when the last holder lets go, so a clip kept past the audio system stays valid.
class AudioDevice {
public:
    // Opens the mixer on the given SDL audio driver (nullptr: SDL's choice). nullptr on failure,
    // with the reason in *why.
    static std::shared_ptr<AudioDevice> Open(const char* driver, std::string* why);
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    const std::string& driver() const { return driver_; }
    // The playing time of a decoded chunk in this device's format.
    double SecondsOf(const Mix_Chunk* chunk) const;

private:
    AudioDevice() = default;

    std::string driver_;
    int frequency_ = 0;
    int channels_ = 0;
    int bytesPerSample_ = 2;
};

}  // namespace engine
