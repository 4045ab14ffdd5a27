// A test that runs the program in a folder of its own, named after the test and left in place when
// the test fails (its scripts, screenshots and store to look at).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/storage/PlayerPrefs.h"
#include "tests/e2e/ProgramRun.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestName.h"

namespace e2e {

class ProgramFolderTest : public ::testing::Test {
protected:
    ProgramFolderTest() { std::filesystem::create_directories(data()); }
    void TearDown() override { folder_.Keep(HasFailure()); }

    // The program headless on the folder's data folder with the script (written to <name>.script
    // in the folder) and the other arguments; the kill as ProgramRun::Start takes it.
    ProgramRun RunScript(const std::string& script, std::vector<std::string> args, const std::string& name = "run",
                         double killAfterSeconds = 0, int signal = 15, const std::string& killAfterLine = {}) {
        const std::filesystem::path file = dir_ / (name + ".script");
        std::ofstream(file) << script;
        args.insert(args.begin(), {"--headless", "--data-dir", data().string()});
        args.insert(args.end(), {"--script", file.string()});
        return ProgramRun::Start(dir_, args, killAfterSeconds, signal, killAfterLine);
    }
    // The data folder the runs use (made empty with the folder).
    std::filesystem::path data() const { return dir_ / "data"; }
    engine::PlayerPrefs Prefs() const { return engine::PlayerPrefs(data() / engine::PlayerPrefs::kFileName); }

    fhtest::TempFolder folder_{fhtest::TestName("e2e")};
    const std::filesystem::path& dir_ = folder_.path();
};

}  // namespace e2e
