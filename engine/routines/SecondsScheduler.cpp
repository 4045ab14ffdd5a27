/*
 * Builds the shared scheduler front end with this scheduler's fixed arguments.
 */
#include "engine/routines/SecondsScheduler.h"

namespace engine {

SecondsScheduler::SecondsScheduler(Application& app) : SchedulerFrontEnd(app, 10, false) {}

}  // namespace engine
