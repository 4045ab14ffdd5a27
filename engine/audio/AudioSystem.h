// The sound service: opens the mixer on first use, loads clips and plays voices; silent when there is no device.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Application;
class AudioClip;
class AudioDevice;

// Modes, decided when the mixer is first needed (a clip is loaded or played):
//   Device  a real device plays the sound.
//   Silent  no device (none found, or SDL_AUDIODRIVER is "dummy" or "disk"): the mixer runs on
//           SDL's dummy driver so clips still decode, and voices are timed instead of heard: a
//           voice plays until the clip's length of unscaled frame time has passed.
//   Off     not even the dummy driver opens: clips do not load (nullptr) and nothing plays.
// Silent and Off are logged once, never failures. Everything here runs on the main thread; the
// mixer's audio thread only reads the chunks it was given, and no mixer callbacks are used.
class AudioSystem {
public:
    enum class Mode { Device, Silent, Off };

    explicit AudioSystem(Application& app);
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;
    ~AudioSystem();

    // The running application's audio system (made on first use); nullptr without an application.
    static AudioSystem* Instance();

    Mode mode();

    // nullptr (logged) when the file is missing or not a sound the mixer reads.
    std::shared_ptr<AudioClip> LoadClip(const std::string& path);
    std::shared_ptr<AudioClip> LoadClip(const void* bytes, size_t size, std::string name);

    // Starts a voice at volume 0..1 (times the master volume); 0 when nothing could start.
    uint64_t Play(std::shared_ptr<const AudioClip> clip, float volume = 1, bool loop = false);
    bool IsPlaying(uint64_t voice) const;
    void Stop(uint64_t voice);
    void SetVolume(uint64_t voice, float volume);
    void StopAll();
    size_t playingCount() const;

    float masterVolume() const { return master_; }
    void SetMasterVolume(float volume);
    bool muted() const { return muted_; }
    void SetMuted(bool muted);

private:
    struct Voice {
        uint64_t id = 0;
        std::shared_ptr<const AudioClip> clip;  // kept while the voice may play
        float volume = 1;
        int channel = -1;   // Device mode
        double endsAt = 0;  // Silent mode, unscaled time
    };

    void Open();
    bool Playing(const Voice& voice) const;
    void Apply(const Voice& voice) const;
    std::shared_ptr<AudioClip> Decode(void* rw, const std::string& name);
    void Sweep();

    Application& app_;
    int system_ = 0;
    bool opened_ = false;
    Mode mode_ = Mode::Off;
    std::shared_ptr<AudioDevice> device_;
    std::vector<Voice> voices_;
    uint64_t nextVoice_ = 1;
    float master_ = 1;
    bool muted_ = false;
};

}  // namespace engine
