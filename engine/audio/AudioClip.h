// A decoded sound (WAV, OGG and the other formats the mixer reads), ready to play.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

struct Mix_Chunk;

namespace engine {

class AudioDevice;

class AudioClip {
public:
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;
    ~AudioClip();

    // Loads through the running application's AudioSystem; nullptr (logged) when the sound cannot
    // be read or there is no application or no mixer at all.
    static std::shared_ptr<AudioClip> Load(const std::string& path);
    static std::shared_ptr<AudioClip> LoadFromMemory(const void* bytes, size_t size, std::string name);

    const std::string& name() const { return name_; }
    // Playing time in seconds.
    double length() const { return length_; }
    Mix_Chunk* chunk() const { return chunk_; }

private:
    friend class AudioSystem;
    AudioClip(std::shared_ptr<AudioDevice> device, Mix_Chunk* chunk, std::string name, double length);

    std::shared_ptr<AudioDevice> device_;  // outlives the chunk
    Mix_Chunk* chunk_ = nullptr;
    std::string name_;
    double length_ = 0;
};

}  // namespace engine
