/*
 * Turns a file name into a path, records it and hands it to the installed player, unless the sound
 * setting is 0. The path is recorded even without a player, and a missing setting object counts as
 * sound on.
 */
#include "ui/AudioSourcePool.h"

#include <spdlog/spdlog.h>

#include "settings/GameSetting.h"

namespace VantorGame {

AudioSourcePool::Player& AudioSourcePool::CurrentPlayer() {
    static Player player;
    return player;
}

void AudioSourcePool::SetPlayer(Player player) { CurrentPlayer() = std::move(player); }

void AudioSourcePool::PlaySound(const std::string& fileName) {
    GameSetting* setting = GameSetting::Instance();
    if (setting && setting->sound == 0) return;
    const std::string path = defaultPath + fileName;
    {
        std::lock_guard<std::mutex> guard(lock_);
        if (played_.size() >= 64) played_.erase(played_.begin());
        played_.push_back(path);
    }
    // Called after the lock is released, so a player that itself plays a sound does not deadlock.
    if (Player& player = CurrentPlayer()) player(path);
    else spdlog::debug("fernhollow: sound {} (no player)", path);
}

}  // namespace VantorGame
