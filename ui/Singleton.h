// The single-instance base of the game's long-lived objects: made on first access, kept across scene loads.
#pragma once

#include <mutex>
#include <string>

#include <spdlog/spdlog.h>

#include "engine/core/Application.h"
#include "engine/core/TypeName.h"

namespace VantorGame {

// T derives from Singleton<T>. Once the instance has been destroyed (at the end of the run),
// Instance() returns nullptr and logs a warning instead of making a new one. A new Application
// (each test makes its own) starts every singleton afresh. A subclass that overrides OnDestroy
// calls Singleton<T>::OnDestroy().
template <class T>
class Singleton : public engine::Behaviour {
public:
    static T* Instance() {
        Reset();
        const std::string name = engine::ShortTypeName(typeid(T));
        if (applicationIsQuitting_) {
            spdlog::warn(
                "[Singleton] Instance '{}' already destroyed on application quit. Won't create again - "
                "returning null.",
                name);
            return nullptr;
        }
        std::lock_guard<std::mutex> guard(lock_);
        if (!instance_) {
            engine::Application* app = engine::Application::Instance();
            if (!app) return nullptr;
            auto found = app->FindObjectsOfType<T>(true);
            if (!found.empty()) {
                instance_ = found.front();
                if (found.size() > 1) {
                    spdlog::error(
                        "[Singleton] Something went really wrong  - there should never be more than 1 "
                        "singleton! Reopenning the scene might fix it.");
                    return instance_;
                }
                spdlog::info("[Singleton] Using instance already created: {}", instance_->gameObject()->name());
            } else {
                engine::GameObject* go = engine::GameObject::Create("(singleton) " + name);
                engine::GameObject::DontDestroyOnLoad(go);
                instance_ = go->template AddComponent<T>();
                spdlog::info(
                    "[Singleton] An instance of {} is needed in the scene, so '{}' was created with "
                    "DontDestroyOnLoad.",
                    name, go->name());
            }
        }
        return instance_;
    }

    static bool applicationIsQuitting() {
        Reset();
        return applicationIsQuitting_;
    }

    void OnDestroy() override {
        applicationIsQuitting_ = true;
        if (instance_ == this) instance_ = nullptr;
    }

private:
    static void Reset() {
        if (generation_ != engine::Application::generation()) {
            generation_ = engine::Application::generation();
            instance_ = nullptr;
            applicationIsQuitting_ = false;
        }
    }

    static inline T* instance_ = nullptr;
    static inline std::mutex lock_;
    static inline bool applicationIsQuitting_ = false;
    static inline uint64_t generation_ = 0;
};

}  // namespace VantorGame
