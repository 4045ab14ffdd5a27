// A screen template loaded in the background and put in place of the active scene's objects when allowed.
#pragma once

#include <future>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {
class GameObject;
}

namespace VantorGame {

// The template's file is read and parsed on a worker thread; the scene changes only on the main
// thread, in Update. progress() is 0 while the worker runs, 0.9 once the template is ready and waits
// for allowSceneActivation, and 1 when done. Activation destroys every root of the active scene
// (at the end of the frame, so the caller may be one of them) and makes the template as a new root.
// A template that cannot be read or parsed is logged and ends the load with no new screen (done,
// failed()).
class SceneLoadOperation {
public:
    explicit SceneLoadOperation(std::string path);
    SceneLoadOperation(const SceneLoadOperation&) = delete;
    SceneLoadOperation& operator=(const SceneLoadOperation&) = delete;
    ~SceneLoadOperation();

    // Moves the load on; call once a frame on the main thread.
    void Update();

    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool failed() const { return done_ && !made_; }
    const std::string& path() const { return path_; }
    // The new screen's root once activated (nullptr before, or when it failed).
    engine::GameObject* made() const { return made_; }

    bool allowSceneActivation = false;

    static constexpr float kReadyProgress = 0.9f;
    // When frames do not follow real time (headless and unpaced), Update waits for the worker, so
    // the game time a load takes does not depend on how fast the machine is (scripts, tests).
    static void SetWaitForWorker(bool wait) { waitForWorker_ = wait; }

private:
    std::string path_;
    std::future<std::optional<nlohmann::json>> worker_;
    std::optional<nlohmann::json> parsed_;
    float progress_ = 0;
    bool done_ = false;
    engine::GameObject* made_ = nullptr;
    static inline bool waitForWorker_ = false;
};

}  // namespace VantorGame
