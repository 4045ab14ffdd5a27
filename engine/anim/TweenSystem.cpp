/*
 * Keeps tweens as heap records in a list and moves them forward once per frame. Add stores a
 * record; from a later frame on, Pass counts its time, calls begin once the delay is over, then
 * apply with eased progress, and End finishes it. Ending only marks a record over, because
 * callbacks may add or kill tweens while a loop is still using the list. The shared depth_ counter
 * tells Sweep when no such loop or callback is running, and only then are marked records erased.
 */
#include "engine/anim/TweenSystem.h"

#include <algorithm>
#include <exception>
#include <limits>

#include <spdlog/spdlog.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
// Absorbs rounding in summed deltas: ten additions of 0.1 as doubles give slightly less than 1,
// and without slack a 1 s tween would run a frame longer.
constexpr double kTimeSlack = 1e-6;

// Catches whatever a callback throws, so one failing tween cannot stop the pass or leave depth_
// raised, which would block Sweep from then on.
template <class F>
void Guarded(const TweenSystem::Record& r, const char* what, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        spdlog::error("tween '{}': its {} threw: {}", r.id, what, e.what());
    } catch (...) {
        spdlog::error("tween '{}': its {} threw", r.id, what);
    }
}
}  // namespace

TweenSystem::TweenSystem(Application& app) : app_(app) {
    system_ = app.AddSystem(
        FramePhase::Animation, [this] { Pass(); }, 0);
    wakeSource_ = app.AddWakeSource([this] { return SecondsUntilDue(); });
}

TweenSystem::~TweenSystem() {
    app_.RemoveSystem(system_);
    app_.RemoveWakeSource(wakeSource_);
}

double TweenSystem::SecondsUntilDue() const {
    double soonest = std::numeric_limits<double>::infinity();
    for (const auto& r : records_) {
        if (r->over) continue;
        if (r->started || r->elapsed >= r->delay) return 0;
        // Converts the remaining delay to real time: 0.6 s left at time scale 0.5 is due in 1.2 s.
        // At scale 0 a scaled delay never runs out, so it sets no wake time.
        const double scale = r->unscaled ? 1.0 : Time::timeScale();
        if (scale > 0) soonest = std::min(soonest, (r->delay - r->elapsed) / scale);
    }
    return soonest;
}

TweenSystem* TweenSystem::Instance() {
    Application* app = Application::Instance();
    return app ? &app->Service<TweenSystem>() : nullptr;
}

uint64_t TweenSystem::Add(GameObject* target, double duration, std::function<void()> begin,
                          std::function<void(float, bool)> apply) {
    auto r = std::make_unique<Record>();
    r->serial = nextSerial_++;
    // A negative or NaN duration also becomes 0, so the tween ends on the first pass after its
    // delay.
    r->duration = duration > 0 ? duration : 0;
    r->madeInFrame = Time::frameCount();
    r->begin = std::move(begin);
    r->apply = std::move(apply);
    SetTarget(*r, target);
    records_.push_back(std::move(r));
    return records_.back()->serial;
}

TweenSystem::Record* TweenSystem::Find(uint64_t serial) {
    // Setters follow right after Add, so the newest records are looked at first.
    for (auto it = records_.rbegin(); it != records_.rend(); ++it)
        if ((*it)->serial == serial) return (*it)->over ? nullptr : it->get();
    return nullptr;
}

void TweenSystem::SetTarget(Record& record, GameObject* target) { record.target.reset(target); }

void TweenSystem::End(Record& r, bool complete) {
    if (r.over) return;
    // Set before any callback runs, so a callback that kills this same tween finds it over and
    // cannot complete it twice.
    r.over = true;
    if (!complete) return;
    if (r.target.lost()) return;  // nothing left to write to
    ++depth_;
    // A tween completed during its delay has not read its start value yet, so begin must run
    // before apply.
    if (!r.started) {
        r.started = true;
        if (r.begin) Guarded(r, "start", r.begin);
    }
    if (r.apply) Guarded(r, "update", [&] { r.apply(1.0f, true); });
    if (auto done = std::move(r.onComplete)) Guarded(r, "OnComplete", done);
    --depth_;
}

bool TweenSystem::Kill(uint64_t serial, bool complete) {
    Record* r = Find(serial);
    if (!r) return false;
    End(*r, complete);
    Sweep();
    return true;
}

int TweenSystem::KillId(std::string_view id, bool complete) {
    // Matches are gathered first because callbacks may grow records_ and invalidate its iterators;
    // the raised depth_ keeps the gathered pointers valid.
    std::vector<Record*> hit;
    for (auto& r : records_)
        if (!r->over && r->id == id) hit.push_back(r.get());
    ++depth_;
    for (Record* r : hit) End(*r, complete);
    --depth_;
    Sweep();
    return static_cast<int>(hit.size());
}

int TweenSystem::KillTarget(const GameObject* target, bool complete) {
    if (!target) return 0;
    std::vector<Record*> hit;
    for (auto& r : records_)
        if (!r->over && r->target.get() == target) hit.push_back(r.get());
    ++depth_;
    for (Record* r : hit) End(*r, complete);
    --depth_;
    Sweep();
    return static_cast<int>(hit.size());
}

size_t TweenSystem::activeCount() const {
    return static_cast<size_t>(std::count_if(records_.begin(), records_.end(), [](const auto& r) { return !r->over; }));
}

bool TweenSystem::IsTweening(const GameObject* target) const {
    return target && std::any_of(records_.begin(), records_.end(),
                                 [target](const auto& r) { return !r->over && r->target.get() == target; });
}

void TweenSystem::Pass() {
    ++depth_;
    const int64_t frame = Time::frameCount();
    // Tweens added by callbacks land past n and wait for a later pass. Indexing survives the
    // vector's reallocation, and r stays valid because records live on the heap.
    const size_t n = records_.size();
    for (size_t i = 0; i < n; ++i) {
        Record& r = *records_[i];
        if (r.over || r.madeInFrame == frame) continue;
        if (r.target.lost() || (r.target && r.target->destroyPending())) {
            r.over = true;
            continue;
        }
        r.elapsed += r.unscaled ? Time::unscaledDeltaTime() : Time::deltaTime();
        if (r.elapsed + kTimeSlack < r.delay) continue;
        if (!r.started) {
            r.started = true;
            if (r.begin) Guarded(r, "start", r.begin);
            // The start callback may have killed this tween.
            if (r.over) continue;
        }
        const double local = r.elapsed - r.delay;
        // Also catches duration 0, so the division below never has a zero divisor.
        if (local + kTimeSlack >= r.duration) {
            End(r, true);
        } else if (r.apply) {
            const float progress = ApplyEase(r.ease, static_cast<float>(local / r.duration));
            Guarded(r, "update", [&] { r.apply(progress, false); });
        }
    }
    --depth_;
    Sweep();
}

void TweenSystem::Sweep() {
    if (depth_ > 0) return;
    std::erase_if(records_, [](const auto& r) { return r->over; });
}

}  // namespace engine
