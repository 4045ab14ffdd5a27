/*
 * Offers the same static calls as Routines on a separate service, so tags and owners given here
 * stop only routines started on this scheduler.
 */
#include "engine/routines/SecondsScheduler.h"

#include <spdlog/spdlog.h>

#include "engine/core/Application.h"
#include "engine/routines/Routines.h"

namespace engine {

// Passing false lets routines run on while their owner is inactive; the owner's destruction still
// ends them.
SecondsScheduler::SecondsScheduler(Application& app) : RoutineScheduler(app, 10, false) {}

SecondsScheduler* SecondsScheduler::Instance() {
    Application* app = Application::Instance();
    return app ? &app->Service<SecondsScheduler>() : nullptr;
}

RoutineHandle SecondsScheduler::Start(GameObject* owner, Routine routine, std::string tag) {
    SecondsScheduler* s = Instance();
    if (!s) {
        spdlog::error("routine '{}' not started: no application is running", tag);
        return {};
    }
    return s->Run(std::move(routine), owner, std::move(tag));
}

int SecondsScheduler::StopTag(std::string_view tag) {
    SecondsScheduler* s = Instance();
    return s ? s->StopTagged(tag) : 0;
}

int SecondsScheduler::StopAll(const GameObject* owner) {
    SecondsScheduler* s = Instance();
    return s ? s->StopOwnedBy(owner) : 0;
}

RoutineHandle SecondsScheduler::WaitFor(double seconds, std::function<void()> callback, GameObject* owner,
                                        std::string tag) {
    // Delay belongs to no scheduler until it is started, so the one from Routines serves here too.
    return Start(owner, Routines::Delay(seconds, std::move(callback)), std::move(tag));
}

}  // namespace engine
