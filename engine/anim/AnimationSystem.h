// The service that advances every live animator and animation once per frame, in the Animation phase.
#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class AnimationPlayer;
class Application;

// Runs after the tweens in the Animation phase, so a clip that animates a property a tween also
// moves has the last word.
class AnimationSystem {
public:
    explicit AnimationSystem(Application& app);
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;
    ~AnimationSystem();

    void Add(AnimationPlayer* player);
    void Remove(AnimationPlayer* player);
    size_t playerCount() const;

private:
    void Pass();

    Application& app_;
    int system_ = 0;
    std::vector<AnimationPlayer*> players_;
    bool holes_ = false;
    bool passing_ = false;
};

}  // namespace engine
