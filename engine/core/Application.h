// The running program: its scenes, the per-frame order of work, services and the pause path.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

namespace engine {

// One frame runs, in this order:
//   1. Input          systems of this phase (pointer and key events reach their receivers)
//   2. FixedStep      for each fixed step now due: Start of new behaviours, FixedUpdate of every
//                     live behaviour, then systems of this phase (fixed-step routines)
//   3. Update         Start of behaviours not yet started, then Update of every live behaviour,
//                     then systems of this phase
//   4. Routines       per-frame routines resume (next-frame, seconds, condition waits)
//   5. Animation      animators and tweens advance
//   6. LateUpdate     LateUpdate of every live behaviour, then systems of this phase
//   7. Draw           the frame is drawn
//   8. EndOfFrame     systems of this phase; then destroyed objects and components are torn down
// Behaviours are called in the order they were created. A behaviour created during a frame gets
// its Start (and Updates) from the next phase that runs Starts, so one created in Update starts on
// the next frame.
enum class FramePhase { Input, FixedStep, Update, Routines, Animation, LateUpdate, Draw, EndOfFrame };

class Application {
public:
    Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    // The application being run; nullptr when there is none.
    static Application* Instance() { return current_; }
    // Counts the applications made in this process; single-instance holders start afresh with each.
    static uint64_t generation() { return generation_; }

    // Runs one frame of the given length in seconds.
    void Frame(float deltaSeconds);

    Scene& activeScene() { return *active_; }
    // The scene of objects kept across scene loads.
    Scene& persistentScene() { return *persistent_; }
    // Destroys the active scene's objects and opens a new, empty scene of that name.
    void LoadScene(std::string name);

    using System = std::function<void()>;
    // Adds work to a phase; lower order runs first. Returns an id for RemoveSystem.
    int AddSystem(FramePhase phase, System work, int order = 0);
    void RemoveSystem(int id);

    // A shared service of type T, made as T(Application&) on first use and kept until the
    // application ends (services end in reverse order of creation, after the scenes).
    template <class T>
    T& Service() {
        if (T* found = FindService<T>()) return *found;
        auto* made = new T(*this);
        services_.push_back({std::type_index(typeid(T)), ServicePtr(made, [](void* p) { delete static_cast<T*>(p); })});
        return *made;
    }
    template <class T>
    T* FindService() const {
        for (const auto& s : services_)
            if (s.type == std::type_index(typeid(T))) return static_cast<T*>(s.ptr.get());
        return nullptr;
    }

    // Every component of type T in the loaded scenes, in hierarchy order.
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (const Scene* s : {persistent_.get(), active_.get()})
            for (size_t i = 0; i < s->rootCount(); ++i) {
                auto found = s->root(i)->GetComponentsInChildren<T>(includeInactive);
                out.insert(out.end(), found.begin(), found.end());
            }
        return out;
    }

    // The pause path: the program goes to the background (true) or comes back (false). Every live
    // behaviour hears OnApplicationPause once per change.
    void SetPaused(bool paused);
    bool paused() const { return paused_; }
    // Leaving the program: the pause path first, then OnApplicationQuit, then the run loop stops.
    void Quit();
    bool quitRequested() const { return quitRequested_; }
    // True while the application tears its scenes down at the end of the run.
    bool closing() const { return closing_; }

    // Work that knows when it next needs a frame tells it in seconds of real time: 0 for the next
    // frame, infinity for nothing pending. A run loop may sleep until the soonest of them (or an
    // event) when nothing on screen moves. Returns an id for RemoveWakeSource.
    using WakeSource = std::function<double()>;
    int AddWakeSource(WakeSource source);
    void RemoveWakeSource(int id);
    // The soonest of the wake sources (infinity when there are none).
    double SecondsUntilDue() const;

    int targetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

private:
    friend class GameObject;
    friend class Behaviour;

    struct SystemEntry {
        FramePhase phase;
        int order;
        int id;
        System work;
    };
    struct ServiceEntry {
        std::type_index type;
        std::unique_ptr<void, void (*)(void*)> ptr;
    };
    using ServicePtr = std::unique_ptr<void, void (*)(void*)>;

    void Register(Behaviour* behaviour);
    void Unregister(Behaviour* behaviour);
    void QueueStart(Behaviour* behaviour);
    void QueueDestroy(GameObject* object);
    void QueueDestroy(Component* component);
    void RunStarts();
    void RunSystems(FramePhase phase);
    template <class F>
    void ForEachLive(F&& call);
    void ProcessDestroyQueue();

    static inline Application* current_ = nullptr;
    static inline uint64_t generation_ = 0;

    std::unique_ptr<Scene> persistent_;
    std::unique_ptr<Scene> active_;
    std::vector<SystemEntry> systems_;
    int nextSystemId_ = 1;
    std::vector<ServiceEntry> services_;
    std::vector<std::pair<int, WakeSource>> wakeSources_;
    std::vector<Behaviour*> behaviours_;
    bool behavioursHaveHoles_ = false;
    std::vector<Ref<Behaviour>> startQueue_;
    std::vector<Ref<GameObject>> destroyQueue_;
    std::vector<Ref<Component>> componentDestroyQueue_;
    double fixedAccumulator_ = 0;
    bool paused_ = false;
    bool quitRequested_ = false;
    bool closing_ = false;
    int targetFrameRate_ = 60;
};

}  // namespace engine
