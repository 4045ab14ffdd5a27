// The running program: start-up from the command line, the main loop, the pause path and shutdown.
#pragma once

#include "app/ProgramOptions.h"

namespace fernhollow {

class Program {
public:
    // Runs until the player leaves (or the script, the frame limit or a signal ends the run);
    // returns the process's exit code.
    static int Run(const ProgramOptions& options, const char* argv0);
};

}  // namespace fernhollow
