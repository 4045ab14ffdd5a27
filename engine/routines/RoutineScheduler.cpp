/*
 * Keeps a list of started coroutines and resumes each one once its wait is over. The application
 * drives it through two registered callbacks, one for fixed steps and one for frames; both enter
 * Pass, which asks Due about each record and hands the ready ones to Resume. Stopping or finishing
 * only sets a flag on the record. Sweep later destroys flagged records, and only while depth_ is
 * zero, so a frame is not destroyed while routine code is still on the stack.
 */
#include "engine/routines/RoutineScheduler.h"

#include <algorithm>
#include <exception>
#include <limits>

#include <spdlog/spdlog.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/routines/RoutineTask.h"

namespace engine {

namespace {
// Frame deltas are floats summed into doubles; a wait of exactly n frames must not miss by a hair.
constexpr double kTimeSlack = 1e-6;

std::string Describe(const std::string& tag) { return tag.empty() ? std::string("(untagged)") : "'" + tag + "'"; }
std::string Describe(const RoutineTask& task) { return Describe(task.tag); }
}  // namespace

RoutineScheduler::RoutineScheduler(Application& app, int order, bool stopsWhenOwnerInactive)
    : app_(app), stopsWhenOwnerInactive_(stopsWhenOwnerInactive) {
    systems_.push_back(app.AddSystem(
        FramePhase::FixedStep, [this] { Pass(true); }, order));
    systems_.push_back(app.AddSystem(
        FramePhase::Routines, [this] { Pass(false); }, order));
    wakeSource_ = app.AddWakeSource([this] { return SecondsUntilDue(); });
}

// The callbacks capture this, so they are unregistered before anything is torn down. Raising
// depth_ turns any Sweep called from a local's destructor into a no-op while the records are being
// destroyed here.
RoutineScheduler::~RoutineScheduler() {
    for (int id : systems_) app_.RemoveSystem(id);
    app_.RemoveWakeSource(wakeSource_);
    closing_ = true;
    ++depth_;
    // Destructors of locals may stop routines; Run refuses while closing.
    while (!tasks_.empty()) {
        // The list is moved out first, so a destructor that calls back into StopTagged or
        // IsRunning walks an empty tasks_ and not the vector being destroyed.
        auto tasks = std::move(tasks_);
        tasks_.clear();
        for (auto& t : tasks) {
            t->state->task = nullptr;
            t.reset();
        }
    }
    --depth_;
}

RoutineHandle RoutineScheduler::Run(Routine routine, GameObject* owner, std::string tag) {
    return RunKept(std::move(routine), owner, std::move(tag), nullptr);
}

RoutineHandle RoutineScheduler::RunKept(Routine routine, GameObject* owner, std::string tag,
                                        std::shared_ptr<void> maker) {
    if (!routine.valid() || routine.done()) return {};
    if (closing_) return {};
    if (owner && (owner->destroyed() || owner->destroyPending())) {
        spdlog::warn("routine {} not started: its owner '{}' is being destroyed", Describe(tag), owner->name());
        return {};
    }
    if (owner && stopsWhenOwnerInactive_ && !owner->activeInHierarchy()) {
        spdlog::warn("routine {} not started: its owner '{}' is inactive", Describe(tag), owner->name());
        return {};
    }
    auto task = std::make_unique<RoutineTask>();
    RoutineTask& t = *task;
    t.scheduler = this;
    t.maker = std::move(maker);
    // From here the record owns the frame. The promise points back to the record, which stays at
    // one address because tasks_ holds it by unique_ptr.
    t.routine = std::move(routine);
    t.leaf = t.routine.handle_;
    t.leaf.promise().task = &t;
    t.tag = std::move(tag);
    if (owner) {
        t.owner.reset(owner);
    }
    t.state = std::make_shared<RoutineHandle::State>();
    t.state->task = &t;
    // The handle is made before the first run: a routine that finishes without waiting is
    // destroyed by the Sweep below, after which t must not be touched.
    RoutineHandle handle(t.state);
    tasks_.push_back(std::move(task));
    Resume(t);
    Sweep();
    return handle;
}

void RoutineScheduler::Park(RoutineTask& task, RoutineWait&& wait) {
    task.wait = std::move(wait);
    RoutineWait& w = task.wait;
    w.frame_ = Time::frameCount();
    // Seconds(0.5) parked at game time 2.0 is due at 2.5.
    if (w.kind_ == RoutineWait::Kind::Seconds) w.due_ = Time::time() + w.seconds_;
    if (w.kind_ == RoutineWait::Kind::RealSeconds) w.due_ = Time::unscaledTime() + w.seconds_;
    // Step numbers count from 1; stepsDone_ is the number of fixed passes finished so far, so
    // during a step the one in progress is stepsDone_ + 1.
    if (w.kind_ == RoutineWait::Kind::FixedStep) w.step_ = stepsDone_ + (Time::inFixedStep() ? 2 : 1);
}

// An owner that is gone is tested first, so a null pointer after that means the routine was
// started without an owner and cannot lose one.
bool RoutineScheduler::OwnerLost(const RoutineTask& task) const {
    if (task.owner.lost()) return true;
    const GameObject* owner = task.owner.get();
    if (!owner) return false;
    if (owner->destroyPending()) return true;
    return stopsWhenOwnerInactive_ && !owner->activeInHierarchy();
}

bool RoutineScheduler::Due(RoutineTask& task, bool fixedStep) const {
    const RoutineWait& w = task.wait;
    using Kind = RoutineWait::Kind;
    // stepsDone_ rises only at the end of a fixed pass. With 4 steps done, a wait begun between
    // steps has step_ 5 and ends in this pass, while one begun during step 5 has step_ 6 and holds
    // until the next.
    if (fixedStep) return w.kind_ == Kind::FixedStep && stepsDone_ + 1 >= w.step_;
    switch (w.kind_) {
        case Kind::None: return true;
        case Kind::NextFrame: return Time::frameCount() > w.frame_;
        case Kind::Seconds: return Time::frameCount() > w.frame_ && Time::time() + kTimeSlack >= w.due_;
        case Kind::RealSeconds: return Time::frameCount() > w.frame_ && Time::unscaledTime() + kTimeSlack >= w.due_;
        case Kind::FixedStep: return false;
        // An empty condition counts as met for Until and While alike, so such a wait cannot hang.
        case Kind::Until: return !w.condition_ || w.condition_();
        case Kind::While: return !w.condition_ || !w.condition_();
        case Kind::Routine: return !RoutineHandle(w.other_).running();
    }
    return true;
}

void RoutineScheduler::Resume(RoutineTask& task) {
    // The old wait is cleared before resuming, because the routine may park a new one during
    // resume() and clearing afterwards would erase it.
    task.wait = RoutineWait();
    ++depth_;
    task.leaf.resume();
    --depth_;
    // The outermost frame decides whether the task is over; an awaited child that ends just
    // returns control to its parent.
    Routine::Handle root = task.routine.handle_;
    if (root.done()) {
        task.finished = true;
        if (std::exception_ptr e = root.promise().exception) {
            try {
                std::rethrow_exception(e);
            } catch (const std::exception& ex) {
                spdlog::error("routine {} ended by an exception: {}", Describe(task), ex.what());
            } catch (...) {
                spdlog::error("routine {} ended by an exception", Describe(task));
            }
        }
    }
}

void RoutineScheduler::Pass(bool fixedStep) {
    ++depth_;
    // Routines started during the pass are appended past n and left for the next pass. Indexing
    // survives a reallocation of tasks_, and nothing is erased while depth_ is raised.
    const size_t n = tasks_.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineTask& t = *tasks_[i];
        if (t.stopped || t.finished) continue;
        if (OwnerLost(t)) {
            t.stopped = true;
            continue;
        }
        bool due = false;
        try {
            due = Due(t, fixedStep);
        } catch (const std::exception& ex) {
            spdlog::error("routine {} stopped: its wait condition threw: {}", Describe(t), ex.what());
            t.stopped = true;
        } catch (...) {
            spdlog::error("routine {} stopped: its wait condition threw", Describe(t));
            t.stopped = true;
        }
        if (due) Resume(t);
    }
    if (fixedStep) ++stepsDone_;
    --depth_;
    Sweep();
}

void RoutineScheduler::Sweep() {
    if (depth_ > 0 || sweeping_) return;
    sweeping_ = true;
    ++depth_;  // destructors of locals may start or stop routines; they are swept in the next round
    for (;;) {
        std::vector<std::unique_ptr<RoutineTask>> ended;
        // The partition is stable because list order is the order in which routines are resumed.
        auto keep = std::stable_partition(tasks_.begin(), tasks_.end(),
                                          [](const auto& t) { return !t->stopped && !t->finished; });
        std::move(keep, tasks_.end(), std::back_inserter(ended));
        tasks_.erase(keep, tasks_.end());
        if (ended.empty()) break;
        // Every handle state of the batch is cleared before the first frame goes, so a destructor
        // holding a handle to another ended routine finds no pointer to a dying record.
        for (auto& t : ended) t->state->task = nullptr;
        ended.clear();
    }
    --depth_;
    sweeping_ = false;
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    // running() comes first, as an empty handle has no state to follow. Handles of another
    // scheduler are ignored.
    if (!handle.running() || handle.state()->task->scheduler != this) return;
    handle.state()->task->stopped = true;
    Sweep();
}

int RoutineScheduler::StopTagged(std::string_view tag) {
    int stopped = 0;
    for (auto& t : tasks_)
        if (!t->stopped && !t->finished && t->tag == tag) {
            t->stopped = true;
            ++stopped;
        }
    Sweep();
    return stopped;
}

int RoutineScheduler::StopOwnedBy(const GameObject* owner) {
    // Without this check a null owner would match every unowned routine.
    if (!owner) return 0;
    int stopped = 0;
    for (auto& t : tasks_)
        if (!t->stopped && !t->finished && t->owner.get() == owner) {
            t->stopped = true;
            ++stopped;
        }
    Sweep();
    return stopped;
}

// A routine started by a destructor during the Sweep is not covered by this call.
int RoutineScheduler::StopEvery() {
    int stopped = 0;
    for (auto& t : tasks_)
        if (!t->stopped && !t->finished) {
            t->stopped = true;
            ++stopped;
        }
    Sweep();
    return stopped;
}

double RoutineScheduler::SecondsUntilDue() const {
    double soonest = std::numeric_limits<double>::infinity();
    for (const auto& t : tasks_) {
        if (t->stopped || t->finished) continue;
        const RoutineWait& w = t->wait;
        // Polling waits do not shorten the sleep; they end at whichever frame next runs after they
        // are due.
        if (!w.wakes_) continue;
        switch (w.kind_) {
            case RoutineWait::Kind::Seconds:
                // Game time left is converted to real time: 2 seconds left at scale 0.5 gives 4.
                // At scale 0 the wait makes no progress, so it sets no wake time and the division
                // is skipped.
                if (Time::timeScale() > 0)
                    soonest = std::min(soonest, std::max(0.0, (w.due_ - Time::time()) / Time::timeScale()));
                break;
            case RoutineWait::Kind::RealSeconds:
                soonest = std::min(soonest, std::max(0.0, w.due_ - Time::unscaledTime()));
                break;
            case RoutineWait::Kind::Routine: break;  // the awaited routine's own wait counts
            default: return 0;
        }
    }
    return soonest;
}

// Ended records can stay in tasks_ until the next Sweep, so the flags are checked and not just the
// size.
size_t RoutineScheduler::runningCount() const {
    return static_cast<size_t>(
        std::count_if(tasks_.begin(), tasks_.end(), [](const auto& t) { return !t->stopped && !t->finished; }));
}

bool RoutineScheduler::IsRunning(std::string_view tag) const {
    return std::any_of(tasks_.begin(), tasks_.end(),
                       [tag](const auto& t) { return !t->stopped && !t->finished && t->tag == tag; });
}

Routine RoutineScheduler::Delay(double seconds, std::function<void()> callback) {
    co_await Seconds(seconds);
    if (callback) callback();
}

void RoutineScheduler::LogNotStarted(std::string_view tag) {
    spdlog::error("routine '{}' not started: no application is running", tag);
}

}  // namespace engine
