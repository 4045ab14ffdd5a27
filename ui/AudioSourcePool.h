// Plays a short sound effect by file name from "Sound/", honouring the setting "sound".
#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "ui/Singleton.h"

namespace VantorGame {

// The pool hands each sound to a player: the engine's audio installs one with SetPlayer (a clip
// loaded once and played on the first idle source). Without one, sounds are only logged at debug
// level. Tests install a player that records the paths.
class AudioSourcePool : public Singleton<AudioSourcePool> {
public:
    using Player = std::function<void(const std::string& path)>;

    std::string defaultPath = "Sound/";

    // Nothing when the setting "sound" is 0; otherwise plays defaultPath + file name.
    void PlaySound(const std::string& fileName);

    static void SetPlayer(Player player);
    // The paths played since the pool was made, oldest first (the last 64).
    const std::vector<std::string>& played() const { return played_; }

private:
    static Player& CurrentPlayer();
    std::vector<std::string> played_;
    std::mutex lock_;
};

}  // namespace VantorGame
