// The single-instance base of long-lived objects: made on first access, kept across scene loads.
#pragma once

#include <atomic>
#include <mutex>
#include <string>

#include <spdlog/spdlog.h>

#include "engine/core/Application.h"
#include "engine/core/Check.h"
#include "engine/core/TypeName.h"

namespace engine {

// T derives from Singleton<T>. Once the instance has been destroyed (at the end of the run),
// Instance() returns nullptr and logs a warning instead of making a new one. A new Application
// (each test makes its own) starts every singleton afresh. A subclass that overrides OnDestroy
// calls Singleton<T>::OnDestroy().
//
// Two ways in: Get() for code that runs while the program plays (a frame, a tap, a routine, a bus
// message), where the instance always exists and its absence is a fault of the program (checked);
// Instance() for code that may run while the program ends (OnDisable, OnDestroy, destructors),
// which goes on without it: `if (T* t = T::Instance()) ...`.
template <class T>
class Singleton : public Behaviour {
public:
    static T* Instance() {
        Reset();
        if (T* found = instance_.load(std::memory_order_acquire)) return found;  // the common case
        if (applicationIsQuitting_) {
            const std::string name = ShortTypeName(typeid(T));
            spdlog::warn(
                "[Singleton] Instance '{}' already destroyed on application quit. Won't create again - "
                "returning null.",
                name);
            return nullptr;
        }
        std::lock_guard<std::mutex> guard(lock_);
        if (!instance_) {
            Application* app = Application::Instance();
            if (!app) return nullptr;
            const std::string name = ShortTypeName(typeid(T));
            auto found = app->FindObjectsOfType<T>(true);
            if (!found.empty()) {
                instance_ = found.front();
                if (found.size() > 1) {
                    spdlog::error(
                        "[Singleton] Something went really wrong  - there should never be more than 1 "
                        "singleton! Reopenning the scene might fix it.");
                    return found.front();
                }
                spdlog::info("[Singleton] Using instance already created: {}", found.front()->gameObject()->name());
            } else {
                GameObject* go = GameObject::Create("(singleton) " + name);
                GameObject::DontDestroyOnLoad(go);
                instance_ = go->template AddComponent<T>();
                spdlog::info(
                    "[Singleton] An instance of {} is needed in the scene, so '{}' was created with "
                    "DontDestroyOnLoad.",
                    name, go->name());
            }
        }
        return instance_.load();
    }

    static T& Get() {
        T* found = Instance();
        FH_CHECK(found, "a single instance is reached while the program plays, not after it has ended");
        return *found;
    }

    static bool applicationIsQuitting() {
        Reset();
        return applicationIsQuitting_;
    }

    void OnDestroy() override {
        applicationIsQuitting_ = true;
        if (instance_.load() == this) instance_ = nullptr;
    }

private:
    static void Reset() {
        if (generation_ != Application::generation()) {
            generation_ = Application::generation();
            instance_ = nullptr;
            applicationIsQuitting_ = false;
        }
    }

    static inline std::atomic<T*> instance_{nullptr};
    static inline std::mutex lock_;
    static inline bool applicationIsQuitting_ = false;
    static inline uint64_t generation_ = 0;
};

}  // namespace engine
