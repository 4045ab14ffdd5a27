/*
 * Fixes the scheduler's order at 0 and ties routines to active owners.
 */
#include "engine/routines/Routines.h"

namespace engine {

Routines::Routines(Application& app) : SchedulerFrontEnd(app, 0, true) {}

}  // namespace engine
