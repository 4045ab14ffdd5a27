/*
 * Ties engine-wide state, the data folder, the clock and the stored preferences, to one object:
 * construction sets up the first two, Start and Stop can then alternate on them, and destruction
 * stops before it uninstalls the clock.
 */
#include "tests/support/AppRun.h"

#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PlayerPrefs.h"

namespace fhtest {

AppRun::AppRun(std::string_view name) : AppRun(name, Options{}) {}

AppRun::AppRun(std::string_view name, Options options) : options_(std::move(options)), folder_(name) {
    engine::DataFolder::Init(data());
    if (options_.clock) engine::Clock::Install(options_.clock);
}

AppRun::~AppRun() {
    Stop();
    if (options_.clock) engine::Clock::Install(nullptr);
}

bool AppRun::Start() {
    app_ = std::make_unique<engine::Application>();
    if (options_.width <= 0) return true;
    if (!app_->Service<engine::Window>().Open({.width = options_.width, .height = options_.height, .headless = true}))
        return false;
    app_->Service<engine::Renderer>();
    return true;
}

void AppRun::Stop() {
    // The application goes first, so its teardown still finds the preferences open.
    app_.reset();
    engine::PlayerPrefs::CloseInstance();
}

bool AppRun::Restart() {
    Stop();
    return Start();
}

void AppRun::ClearData() {
    Stop();
    // Emptied only once Stop has closed the store.
    folder_.Clear();
    engine::DataFolder::Init(data());
}

}  // namespace fhtest
