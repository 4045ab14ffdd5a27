// fernhollow: the game's entry point.
#include <cstdio>

#include "app/Program.h"

// Turns the command line into options and runs the program, or prints the parser's message and
// returns its exit code.
int main(int argc, char** argv) {
    int exitCode = 0;
    std::string message;
    auto options = fernhollow::ProgramOptions::Parse(argc, argv, exitCode, message);
    if (!options) {
        std::fputs(message.c_str(), exitCode == 0 ? stdout : stderr);
        return exitCode;
    }
    return fernhollow::Program::Run(*options, argv[0]);
}
