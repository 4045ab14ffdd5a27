/*
 * Makes the common scheduler an application service, with static calls that look it up each time
 * and start nothing when no application exists.
 */
#include "engine/routines/Routines.h"

#include <spdlog/spdlog.h>

#include "engine/core/Application.h"

namespace engine {

// The last argument ends routines whose owner becomes inactive.
Routines::Routines(Application& app) : RoutineScheduler(app, 0, true) {}

Routines* Routines::Instance() {
    Application* app = Application::Instance();
    return app ? &app->Service<Routines>() : nullptr;
}

RoutineHandle Routines::Start(GameObject* owner, Routine routine, std::string tag) {
    Routines* s = Instance();
    if (!s) {
        spdlog::error("routine '{}' not started: no application is running", tag);
        return {};
    }
    return s->Run(std::move(routine), owner, std::move(tag));
}

int Routines::StopTag(std::string_view tag) {
    Routines* s = Instance();
    return s ? s->StopTagged(tag) : 0;
}

int Routines::StopAll(const GameObject* owner) {
    Routines* s = Instance();
    return s ? s->StopOwnedBy(owner) : 0;
}

// Taken by value because the body starts later: the frame keeps its own copies after the caller
// returns. A stop during the wait destroys the frame, so the callback does not run.
Routine Routines::Delay(double seconds, std::function<void()> callback) {
    co_await Seconds(seconds);
    if (callback) callback();
}

RoutineHandle Routines::WaitFor(double seconds, std::function<void()> callback, GameObject* owner, std::string tag) {
    return Start(owner, Delay(seconds, std::move(callback)), std::move(tag));
}

}  // namespace engine
