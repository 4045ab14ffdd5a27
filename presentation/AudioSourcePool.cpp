/*
 * Plays sound effects by name through a set of reusable audio sources. PlaySound checks the
 * setting, records the path, then passes it to an installed player or, without one, to PlayClip,
 * which finds the clip and an idle source. The lock covers the record of paths and the search for
 * a source.
 */
#include "presentation/AudioSourcePool.h"

#include <spdlog/spdlog.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/storage/Resources.h"

#include "settings/GameSetting.h"

namespace VantorGame {

// A local static, so the player exists before its first use whatever the order of static
// initialisation.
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
    if (Player& player = CurrentPlayer())
        player(path);
    else
        PlayClip(path);
}

void AudioSourcePool::PlayClip(const std::string& path) {
    auto found = clips_.find(path);
    if (found == clips_.end()) {
        const auto file = engine::Resources::Find(path, {".wav", ".ogg"});
        std::shared_ptr<engine::AudioClip> clip = file ? engine::AudioClip::Load(file->string()) : nullptr;
        if (!clip) spdlog::warn("fernhollow: sound {} cannot be loaded; it stays silent", path);
        // A failed load is stored as null too, so it is tried and logged once per path.
        found = clips_.emplace(path, std::move(clip)).first;
    }
    if (!found->second) return;
    engine::AudioSource* source = nullptr;
    {
        std::lock_guard<std::mutex> guard(lock_);
        for (engine::AudioSource* s : mAudioSourceList)
            if (!s->isPlaying()) {
                source = s;
                break;
            }
        if (!source) {
            source = gameObject()->AddComponent<engine::AudioSource>();
            mAudioSourceList.push_back(source);
        }
    }
    source->SetClip(found->second);
    source->SetVolume(1);
    source->Play();
}

}  // namespace VantorGame
