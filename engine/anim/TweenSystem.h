// The service that runs tweens: each frame in the Animation phase it advances them and ends those due.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/core/Ref.h"

namespace engine {

class Application;
class GameObject;

// Timing: a tween counts the deltas (scaled, or unscaled when asked) of the frames after the one
// it was made in. Once the count passes the delay the tween starts (it reads its start value
// then) and writes eased values; on the first frame at which the count reaches delay + duration
// (within 1e-6) it writes exactly its end value, ends, and then calls OnComplete once. A tween
// whose target object is being destroyed ends silently. Tweens run in the order they were made,
// before the animators of the same frame.
class TweenSystem {
public:
    struct Record {
        uint64_t serial = 0;
        std::string id;
        Ref<GameObject> target;  // unset for a tween of a plain value
        double duration = 0;
        double delay = 0;
        double elapsed = 0;
        Ease ease = Ease::OutQuad;
        bool unscaled = false;
        int64_t madeInFrame = 0;
        std::function<void()> begin;             // reads the start value
        std::function<void(float, bool)> apply;  // eased progress; true at the end
        std::function<void()> onComplete;
        bool started = false;
        bool over = false;  // ended or killed
    };

    explicit TweenSystem(Application& app);
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;
    ~TweenSystem();

    // The running application's system (made on first use); nullptr without an application.
    static TweenSystem* Instance();

    uint64_t Add(GameObject* target, double duration, std::function<void()> begin,
                 std::function<void(float, bool)> apply);
    Record* Find(uint64_t serial);
    void SetTarget(Record& record, GameObject* target);

    // Ends tweens early. complete: jump to the end value and call OnComplete; otherwise leave the
    // value where it is and call nothing. Each returns how many tweens it ended.
    bool Kill(uint64_t serial, bool complete);
    int KillId(std::string_view id, bool complete);
    int KillTarget(const GameObject* target, bool complete);

    size_t activeCount() const;
    // Seconds of real time until a tween moves: 0 while one runs, the delay left of the soonest
    // delayed one, infinity when none is active.
    double SecondsUntilDue() const;
    bool IsTweening(const GameObject* target) const;

private:
    void Pass();
    void End(Record& record, bool complete);
    void Sweep();

    Application& app_;
    int system_ = 0;
    int wakeSource_ = 0;
    uint64_t nextSerial_ = 1;
    std::vector<std::unique_ptr<Record>> records_;
    int depth_ = 0;
};

}  // namespace engine
