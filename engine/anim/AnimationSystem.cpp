/*
 * Registers a callback in the Animation phase and, from it, advances the listed players by scaled
 * or unscaled delta. Removing a player only blanks its slot, so indices hold during a pass; the
 * blanks are erased once no pass is running.
 */
#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"

namespace engine {

AnimationSystem::AnimationSystem(Application& app) : app_(app) {
    system_ = app.AddSystem(
        FramePhase::Animation, [this] { Pass(); }, 10);
}

AnimationSystem::~AnimationSystem() { app_.RemoveSystem(system_); }

void AnimationSystem::Add(AnimationPlayer* player) {
    if (std::find(players_.begin(), players_.end(), player) == players_.end()) players_.push_back(player);
}

void AnimationSystem::Remove(AnimationPlayer* player) {
    for (auto& p : players_)
        if (p == player) {
            p = nullptr;
            holes_ = true;
        }
    if (!passing_ && holes_) {
        std::erase(players_, nullptr);
        holes_ = false;
    }
}

size_t AnimationSystem::playerCount() const {
    return static_cast<size_t>(std::count_if(players_.begin(), players_.end(), [](auto* p) { return p != nullptr; }));
}

void AnimationSystem::Pass() {
    passing_ = true;
    // The count is taken before the loop, so a player added by an Advance call waits for the next
    // pass, and indexing still works if the vector reallocates.
    const size_t n = players_.size();
    for (size_t i = 0; i < n; ++i) {
        AnimationPlayer* p = players_[i];
        if (!p) continue;
        p->Advance(p->unscaledTime() ? Time::unscaledDeltaTime() : Time::deltaTime());
    }
    passing_ = false;
    if (holes_) {
        std::erase(players_, nullptr);
        holes_ = false;
    }
}

}  // namespace engine
