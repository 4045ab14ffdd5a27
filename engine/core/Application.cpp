/*
 * Drives the frame over two scenes and a registry of raw behaviour pointers. Frame advances the
 * shared Time values, alternates phase systems with passes over the registry, and drains the
 * destroy queues last. Starts and queued destructions wait for set points, so callbacks may ask
 * for them in mid-pass. Unregistering leaves a null slot, which keeps other indices steady until
 * ProcessDestroyQueue compacts the list.
 */
#include "engine/core/Application.h"

#include <algorithm>
#include <limits>

#include <spdlog/spdlog.h>

#include "engine/core/Time.h"

namespace engine {

// A second application logs the error but still takes over current_.
Application::Application()
    : persistent_(std::make_unique<Scene>("DontDestroyOnLoad")), active_(std::make_unique<Scene>("Main")) {
    if (current_) spdlog::error("a second Application was made while one is running");
    current_ = this;
    ++generation_;
    Time::Reset();
}

// current_ stays set until the end, so teardown callbacks can still reach this object through
// Instance(). Scenes go before services, so OnDestroy can still use a service.
Application::~Application() {
    closing_ = true;
    active_->Clear();
    persistent_->Clear();
    ProcessDestroyQueue();
    while (!services_.empty()) services_.pop_back();
    systems_.clear();
    if (current_ == this) current_ = nullptr;
}

void Application::LoadScene(std::string name) {
    // The old scene has to outlive the queue run, because its objects are torn down there.
    active_->Clear();
    ProcessDestroyQueue();
    active_ = std::make_unique<Scene>(std::move(name));
}

int Application::AddSystem(FramePhase phase, System work, int order) {
    const int id = nextSystemId_++;
    SystemEntry entry{phase, order, id, std::move(work)};
    // upper_bound puts the entry behind its equals, so ties run in the order they were added: with
    // orders 0 and 5 present in a phase, another 0 lands between them.
    auto at = std::upper_bound(systems_.begin(), systems_.end(), entry, [](const SystemEntry& a, const SystemEntry& b) {
        if (a.phase != b.phase) return a.phase < b.phase;
        return a.order < b.order;
    });
    systems_.insert(at, std::move(entry));
    return id;
}

void Application::RemoveSystem(int id) {
    for (auto& s : systems_)
        if (s.id == id) s.work = nullptr;  // removed after the pass, so a running pass stays valid
}

int Application::AddWakeSource(WakeSource source) {
    const int id = nextSystemId_++;
    wakeSources_.emplace_back(id, std::move(source));
    return id;
}

void Application::RemoveWakeSource(int id) {
    std::erase_if(wakeSources_, [id](const auto& s) { return s.first == id; });
}

double Application::SecondsUntilDue() const {
    double soonest = std::numeric_limits<double>::infinity();
    for (const auto& [id, source] : wakeSources_) {
        soonest = std::min(soonest, source());
        // A source that is already due settles the answer, so the rest are not asked.
        if (soonest <= 0) return 0;
    }
    return soonest;
}

void Application::RunSystems(FramePhase phase) {
    for (size_t i = 0; i < systems_.size(); ++i) {
        if (systems_[i].phase != phase || !systems_[i].work) continue;
        System work = systems_[i].work;  // a copy: the system may add or remove systems
        work();
    }
}

template <class F>
void Application::ForEachLive(F&& call) {
    // The size is read once, so behaviours registered during the pass wait for a later one. The
    // flags are tested just before each call, so a behaviour disabled by an earlier one is
    // skipped.
    const size_t n = behaviours_.size();
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = behaviours_[i];
        if (b && b->live_ && b->started_ && !b->destroyPending() && !b->gameObject()->destroyPending()) call(b);
    }
}

void Application::RunStarts() {
    // A Start may queue further behaviours; looping until the queue stays empty starts those in
    // the same pass.
    while (!startQueue_.empty()) {
        auto queue = std::move(startQueue_);
        startQueue_.clear();
        for (const Ref<Behaviour>& entry : queue) {
            Behaviour* b = entry.get();
            if (!b || b->started_ || b->destroyPending() || b->gameObject()->destroyPending()) continue;
            if (!b->live_) {
                // Not active now; it is queued again when it next becomes live.
                continue;
            }
            // Set before the call, so a duplicate entry is skipped.
            b->started_ = true;
            b->Start();
        }
    }
}

void Application::Frame(float deltaSeconds) {
    if (deltaSeconds < 0) deltaSeconds = 0;
    Time::unscaledDelta_ = deltaSeconds;
    Time::delta_ = deltaSeconds * Time::timeScale_;
    Time::unscaledTime_ += deltaSeconds;
    Time::time_ += Time::delta_;
    ++Time::frameCount_;

    RunSystems(FramePhase::Input);

    fixedAccumulator_ += Time::delta_;
    const float step = Time::fixedDelta_;
    // A long frame runs a bounded number of fixed steps so a stall does not snowball.
    int budget = 8;
    // The small tolerance lets a sum that rounding left just short of a step still count as one.
    while (fixedAccumulator_ + 1e-6 >= step && budget-- > 0) {
        fixedAccumulator_ -= step;
        RunStarts();
        const float frameDelta = Time::delta_;
        Time::inFixed_ = true;
        // FixedUpdate and fixed-step systems see the step as the delta; the frame's own value is
        // put back afterwards.
        Time::delta_ = step;
        ForEachLive([](Behaviour* b) { b->FixedUpdate(); });
        RunSystems(FramePhase::FixedStep);
        Time::inFixed_ = false;
        Time::delta_ = frameDelta;
    }
    // The budget drops below zero only if a ninth step was due. With a step of 0.02, a frame of
    // 0.5 runs eight steps and drops the remaining 0.34, while one of 0.17 keeps its 0.01.
    if (budget < 0) fixedAccumulator_ = 0;

    RunStarts();
    ForEachLive([](Behaviour* b) { b->Update(); });
    RunSystems(FramePhase::Update);
    RunSystems(FramePhase::Routines);
    RunSystems(FramePhase::Animation);
    ForEachLive([](Behaviour* b) { b->LateUpdate(); });
    RunSystems(FramePhase::LateUpdate);
    RunSystems(FramePhase::Draw);
    RunSystems(FramePhase::EndOfFrame);
    ProcessDestroyQueue();
}

void Application::SetPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    spdlog::info(paused ? "application paused" : "application resumed");
    const size_t n = behaviours_.size();
    for (size_t i = 0; i < n; ++i)
        if (Behaviour* b = behaviours_[i]; b && b->live_) b->OnApplicationPause(paused);
}

void Application::Quit() {
    if (quitRequested_) return;
    // Does nothing if the program is already paused, so behaviours do not hear the pause twice.
    SetPaused(true);
    const size_t n = behaviours_.size();
    for (size_t i = 0; i < n; ++i)
        if (Behaviour* b = behaviours_[i]; b && b->live_) b->OnApplicationQuit();
    quitRequested_ = true;
}

void Application::Register(Behaviour* behaviour) {
    behaviour->registryIndex_ = static_cast<int>(behaviours_.size());
    behaviours_.push_back(behaviour);
}

void Application::Unregister(Behaviour* behaviour) {
    const int i = behaviour->registryIndex_;
    // The slot must still hold this behaviour; a second call finds index -1 and clears nothing.
    if (i >= 0 && static_cast<size_t>(i) < behaviours_.size() && behaviours_[static_cast<size_t>(i)] == behaviour) {
        behaviours_[static_cast<size_t>(i)] = nullptr;
        behavioursHaveHoles_ = true;
    }
    behaviour->registryIndex_ = -1;
}

void Application::QueueStart(Behaviour* behaviour) { startQueue_.emplace_back(behaviour); }

void Application::QueueDestroy(GameObject* object) { destroyQueue_.emplace_back(object); }

void Application::QueueDestroy(Component* component) { componentDestroyQueue_.emplace_back(component); }

void Application::ProcessDestroyQueue() {
    // Callbacks below may queue more destruction, so both queues are drained until they are empty
    // together.
    while (!componentDestroyQueue_.empty() || !destroyQueue_.empty()) {
        auto components = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (const Ref<Component>& entry : components) {
            Component* c = entry.get();
            if (!c) continue;
            GameObject* owner = c->gameObject();
            if (auto* b = dynamic_cast<Behaviour*>(c)) {
                if (b->live_) {
                    // Cleared first, so the behaviour no longer counts as live while OnDisable
                    // runs.
                    b->live_ = false;
                    b->OnDisable();
                }
                if (b->awoken_) b->OnDestroy();
                Unregister(b);
                std::erase_if(startQueue_, [b](const Ref<Behaviour>& queued) { return queued.get() == b; });
            }
            // Looked up again because the callbacks may have removed the component already.
            if (entry.get()) owner->RemoveDestroyedComponents();
        }
        auto objects = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (const Ref<GameObject>& entry : objects) {
            GameObject* o = entry.get();
            if (!o) continue;
            // Callbacks run while the object is still attached; only then is ownership taken from
            // the parent and the memory freed.
            o->Teardown();
            std::unique_ptr<GameObject> owned = o->DetachFromParent();
            owned.reset();
        }
    }
    if (behavioursHaveHoles_) {
        std::erase(behaviours_, nullptr);
        // Indices must match the slots again, or Unregister would miss its entry: in [A, null, C],
        // C moves from 2 to 1.
        for (size_t i = 0; i < behaviours_.size(); ++i) behaviours_[i]->registryIndex_ = static_cast<int>(i);
        behavioursHaveHoles_ = false;
    }
}

}  // namespace engine
