// Plays a short sound effect by file name from "Sound/", honouring the setting "sound".
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Singleton.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace VantorGame {

// Each sound's clip is loaded from the resource folder once and kept; it plays once at volume 1
// on the first of the pool's sources that is not playing, or on a new source when all are (the
// sources grow to the most sounds that overlapped and are never removed). A file that cannot be
// loaded plays nothing. Tests may install a player of their own (SetPlayer), which then takes
// every sound instead.
class AudioSourcePool : public engine::Singleton<AudioSourcePool> {
public:
    using Player = std::function<void(const std::string& path)>;

    std::string defaultPath = "Sound/";
    std::vector<engine::AudioSource*> mAudioSourceList;

    // Nothing when the setting "sound" is 0; otherwise plays defaultPath + file name.
    void PlaySound(const std::string& fileName);

    static void SetPlayer(Player player);
    // The paths played since the pool was made, oldest first (the last 64).
    const std::vector<std::string>& played() const { return played_; }

private:
    static Player& CurrentPlayer();
    void PlayClip(const std::string& path);
    std::map<std::string, std::shared_ptr<engine::AudioClip>> clips_;
    std::vector<std::string> played_;
    std::mutex lock_;
};

}  // namespace VantorGame
