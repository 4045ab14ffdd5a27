// A run of the program for tests and benchmarks: a fresh data folder, the application on it and,
// when asked, a headless window; restarts on the same folder.
#pragma once

// The data folder is made and made current, and the clock (when given) installed, on construction;
// Start() makes the application, so that resources, components or stored values can be set up in
// between. Stop() ends the application and closes the store as the program's exit does; the
// destructor stops, uninstalls the clock and removes the folder.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "tests/support/TempFolder.h"

namespace fhtest {

class AppRun {
public:
    struct Options {
        engine::Clock* clock = nullptr;  // installed for the run
        std::string dataFolder;          // the data folder inside the run's folder ("": the folder itself)
        int width = 0, height = 0;       // a headless window of this size at every start (0: none)
    };

    explicit AppRun(std::string_view name);
    AppRun(std::string_view name, Options options);
    ~AppRun();
    AppRun(const AppRun&) = delete;
    AppRun& operator=(const AppRun&) = delete;

    // Makes the application and opens its window; false when the window cannot be opened.
    bool Start();
    void Stop();
    // A new run of the program on the same data folder: every single instance is made again.
    bool Restart();
    // The application stopped and the data folder emptied and made current again.
    void ClearData();

    engine::Application& app() { return *app_; }
    bool started() const { return app_ != nullptr; }
    // The run's own folder, and the data folder in it.
    const std::filesystem::path& dir() const { return folder_.path(); }
    std::filesystem::path data() const { return folder_ / options_.dataFolder; }
    TempFolder& folder() { return folder_; }

private:
    Options options_;
    TempFolder folder_;
    std::unique_ptr<engine::Application> app_;
};

}  // namespace fhtest
