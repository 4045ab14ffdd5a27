#include "app/Program.h"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <thread>

#include <spdlog/spdlog.h>

#include "app/GameComponents.h"
#include "app/InputBridge.h"
#include "app/ScriptDriver.h"
#include "daily/NtpClient.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/render/Fonts.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteLoader.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureRasterCache.h"
#include "engine/render/Window.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/InstanceLock.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/Resources.h"
#include "engine/storage/ScreenTemplate.h"
#include "engine/storage/StorageSpace.h"
#include "engine/ui/EventSystem.h"
#include "game/DevToolkit.h"
#include "game/SolvableData.h"
#include "goals/DataMagicWand.h"
#include "goals/ExpManager.h"
#include "goals/MissionControl.h"
#include "goals/MissionData.h"
#include "presentation/AudioSourcePool.h"
#include "presentation/SceneLoadOperation.h"
#include "presentation/TexturePool.h"
#include "presentation/UILoadingScene.h"
#include "sdk/bus/GAData.h"
#include "settings/DataBackdrop.h"
#include "settings/ThemeManager.h"

namespace fernhollow {

namespace fs = std::filesystem;

namespace {

// What the program shows when no --scene is given: the loading screen, which then shows the main screen.
constexpr const char* kStartScene = "Prefabs/UILoadingScene";
constexpr float kHeadlessFrame = 1.0f / 60.0f;
// The window rests after this many frames in a row that drew nothing; a rest is at most about a
// second (the next whole second of the clock), so a frame after one carries at most this much time.
constexpr int kQuietFramesBeforeRest = 10;
constexpr float kLongestRest = 2.0f;

// The handler does nothing but set this flag, since little else may be done inside a signal
// handler; the main loop reads it at the top of each pass and quits in the normal way.
std::atomic<bool> signalled{false};
extern "C" void OnSignal(int) { signalled = true; }

// Follows the /proc/self/exe link, so the folder is right whatever the working directory; argv0 is
// the fallback when the link cannot be read. A binary at /opt/game/fernhollow gives /opt/game, and
// Run then looks for /opt/game/assets.
fs::path ProgramFolder(const char* argv0) {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) exe = fs::absolute(argv0 ? argv0 : ".", ec);
    return exe.parent_path();
}

class ProgramTarget final : public ScriptTarget {
public:
    ProgramTarget(engine::Application& app, engine::Window& window, InputBridge& input)
        : app_(app), window_(window), input_(input) {}

    void PointerDown(float x, float y) override { input_.PointerDown(x, y); }
    void PointerMove(float x, float y) override { input_.PointerMove(x, y); }
    void PointerUp(float x, float y) override { input_.PointerUp(x, y); }
    void BackKey() override { input_.BackKey(); }
    void PressKey(engine::Key key, bool ctrl, bool shift) override {
        if (key == engine::Key::F11)
            window_.ToggleFullscreen();
        else
            input_.Key(key, ctrl, shift);
    }
    void TypeText(const std::string& text) override { input_.Text(text); }
    void Background() override { app_.SetPaused(true); }
    void Foreground() override { app_.SetPaused(false); }
    void Resize(int width, int height) override { window_.Resize(width, height); }
    void Screenshot(const std::string& file) override { pendingShot_ = file; }
    void Quit() override { app_.Quit(); }
    float LayoutScale() const override {
        return static_cast<float>(std::min(engine::Screen::width(), engine::Screen::height())) / 720.0f;
    }

    std::optional<std::string> TakePendingShot() {
        auto out = std::move(pendingShot_);
        // Moving from an optional leaves it engaged with a moved-from string; without the reset
        // every later frame would seem to have a shot waiting.
        pendingShot_.reset();
        return out;
    }

private:
    engine::Application& app_;
    engine::Window& window_;
    InputBridge& input_;
    std::optional<std::string> pendingShot_;
};

// The start-up the loading screen runs, a step a frame, before it loads the main screen: the shared
// holders the main screen expects to find ready.
std::vector<VantorGame::UILoadingScene::Step> StartupSteps() {
    using namespace VantorGame;
    return {
        {"textures", [] { TexturePool::Get().LoadAllTextures(); }},
        // The deal sets read their three lists a frame after they are made.
        {"deal sets", [] { SolvableData::Instance(); }},
        {"sounds", [] { AudioSourcePool::Instance(); }},
        // The built-in backdrops' names and the player's pictures in the data folder's "BG".
        {"backdrops", [] { DataBackdrop::Instance(); }},
        {"themes", [] { ThemeManager::Instance(); }},
        // The medal levels, the goal table with the day's code, the wands and the held goals.
        {"goals",
         [] {
             ExpManager::Get().Init();
             MissionControl::Get().LoadMissions();
             DataMagicWand::Get().Init();
             MissionData::Get().Init();
         }},
        {"counters and calendar clock",
         [] {
             GAData::Instance();
             NtpClient::Get().StartSyncTime();
         }},
    };
}

}  // namespace

int Program::Run(const ProgramOptions& options, const char* argv0) {
    engine::Log::Init(options.logLevel, options.logFile);
    if (options.headless) setenv("SDL_AUDIODRIVER", "dummy", 1);

    engine::DataFolder::Init(options.dataDir);
    // Two programs on one folder would each overwrite the other's progress.
    engine::InstanceLock instanceLock;
    std::string lockProblem;
    switch (instanceLock.Acquire(engine::DataFolder::Current().Root(), &lockProblem)) {
        case engine::InstanceLock::Result::Held: break;
        case engine::InstanceLock::Result::Busy:
            spdlog::critical(
                "fernhollow: another fernhollow is already running with the data folder {}; this one stops",
                engine::DataFolder::Current().Root().string());
            return 3;
        case engine::InstanceLock::Result::Unlocked:
            spdlog::warn("fernhollow: the data folder cannot be locked ({}); a second program on it is not refused",
                         lockProblem);
            break;
    }
    const fs::path assets =
        options.assetsDir.empty() ? ProgramOptions::DefaultAssets(ProgramFolder(argv0)) : fs::path(options.assetsDir);
    std::error_code ec;
    if (!fs::is_directory(assets, ec)) {
        spdlog::critical("fernhollow: the resource folder {} does not exist (see --assets)", assets.string());
        return 2;
    }
    engine::Resources::SetRoot(assets);
    engine::SpriteLoader::SetFolder(assets.string());
    engine::TextureRasterCache::SetFolder((engine::DataFolder::Current().Root() / "rasters").string());
    // The saved game comes first: on a full disk the kept rasters give way (they are made again).
    const int rasterReclaimer = engine::StorageSpace::Add([] { return engine::TextureRasterCache::Trim(0); });
    struct RemoveReclaimer {
        int id;
        ~RemoveReclaimer() { engine::StorageSpace::Remove(id); }
    } removeRasterReclaimer{rasterReclaimer};
    // Headless frames run as fast as they can: a screen loaded on a worker would then take a
    // different amount of game time on every machine, so those loads are waited for.
    VantorGame::SceneLoadOperation::SetWaitForWorker(options.headless && !options.paced);
    VantorGame::DevToolkit::enabled = options.developer;
    engine::Fonts::SetFolder((assets / "Fonts").string());
    engine::Random::Global().Seed(options.seed ? *options.seed : std::random_device{}());
    RegisterGameComponents();

    std::optional<ScriptDriver> driver;
    if (!options.script.empty()) {
        std::string error;
        auto script = Script::Load(options.script, error);
        if (!script) {
            spdlog::critical("fernhollow: {}", error);
            return 2;
        }
        driver.emplace(std::move(*script));
    }

    // The test clock (--start-time, --utc-offset): moves with game time and the script's clock command.
    std::optional<engine::ManualClock> testClock;
    if (options.startTime || options.utcOffset) {
        testClock.emplace(options.startTime.value_or(engine::SystemClock().UtcSeconds()),
                          options.utcOffset.value_or(0));
        engine::Clock::Install(&*testClock);
    }

    int exitCode = 0;
    {
        engine::Application app;
        engine::Window& window = app.Service<engine::Window>();
        engine::WindowOptions windowOptions;
        windowOptions.width = options.width;
        windowOptions.height = options.height;
        windowOptions.headless = options.headless;
        if (!window.Open(windowOptions)) {
            spdlog::critical("fernhollow: no window and no offscreen surface could be made");
            return 1;
        }
        engine::Renderer& renderer = app.Service<engine::Renderer>();
        InputBridge input(app);
        ProgramTarget target(app, window, input);

        std::signal(SIGTERM, OnSignal);
        std::signal(SIGINT, OnSignal);

        const std::string scene = options.scene.empty() ? kStartScene : options.scene;
        VantorGame::UILoadingScene::keepLogLevel = options.logLevelGiven;
        engine::GameObject* shown = engine::ScreenTemplate::Instantiate(scene);
        if (!shown) {
            spdlog::critical("fernhollow: the scene {} cannot be shown", scene);
            return 1;
        }
        for (auto* loading : shown->GetComponentsInChildren<VantorGame::UILoadingScene>(true))
            loading->steps = StartupSteps();

        // In the window only what changed since the frame before is drawn, and nothing when nothing
        // did. Headless frames are drawn whole, as scripts and screenshots have always had them.
        renderer.SetDrawOnlyChanges(!options.headless);
        // The window's frames go on while art is rasterized on workers (a first start has it all to
        // make); headless frames wait for it, so that scripts see every frame complete.
        engine::Texture::SetFramesWaitForRasters(options.headless);

        using clock = std::chrono::steady_clock;
        auto last = clock::now();
        int64_t frames = 0;
        int quietFrames = 0;
        int restMs = 0;  // how long the next event wait may sleep
        std::vector<engine::WindowEvent> events;
        while (!app.quitRequested()) {
            if (signalled) {
                spdlog::info("fernhollow: stopped by a signal");
                app.Quit();
                break;
            }
            events.clear();
            const bool rested = restMs > 0;
            if (rested)
                window.WaitEvents(events, restMs);
            else
                window.PollEvents(events);
            restMs = 0;
            for (const auto& e : events) {
                using T = engine::WindowEvent::Type;
                switch (e.type) {
                    case T::PointerDown: input.PointerDown(e.x, e.y); break;
                    case T::PointerMove: input.PointerMove(e.x, e.y); break;
                    case T::PointerUp: input.PointerUp(e.x, e.y); break;
                    case T::KeyDown:
                        if (e.key == engine::Key::Escape || e.key == engine::Key::Back)
                            input.BackKey();
                        else
                            target.PressKey(e.key, e.ctrl, e.shift);
                        break;
                    case T::TextInput: input.Text(e.text); break;
                    case T::Resized: break;  // the window has already updated the screen's size
                    case T::Quit: app.Quit(); break;
                    case T::Background: app.SetPaused(true); break;
                    case T::Foreground: app.SetPaused(false); break;
                }
            }
            if (app.quitRequested()) break;

            float dt = kHeadlessFrame;
            if (!options.headless) {
                const auto now = clock::now();
                // A frame after a rest carries the time slept, so timers keep game time; otherwise a
                // stall (a debugger, a busy machine) is not caught up at once.
                dt = std::min(rested ? kLongestRest : 0.1f, std::chrono::duration<float>(now - last).count());
                last = now;
            }
            if (driver) driver->Step(dt, target);
            if (app.quitRequested()) break;

            if (testClock) testClock->Advance(dt);
            app.Frame(dt);
            window.SetTextInput(app.Service<engine::EventSystem>().textInputWanted());
            if (auto shot = target.TakePendingShot()) {
                if (!window.SavePng(*shot)) exitCode = 1;
            }
            if (frames == 0) spdlog::info("fernhollow: first frame drawn");
            ++frames;
            if (options.frames && frames >= *options.frames) app.Quit();
            if (driver && driver->finished() && options.headless && !options.frames) app.Quit();

            if (options.headless && options.paced) {  // --paced: headless frames at real time
                const auto due = last + std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(dt));
                if (clock::now() < due) std::this_thread::sleep_until(due);
                last = due;
            }
            if (!options.headless) {
                // The window rests in the event wait once nothing has been drawn for a few frames,
                // no input came and no script runs, until the soonest timer, routine or tween is due
                // and at the latest at the clock's next whole second (the table's clock shows
                // seconds; anything polled is looked at then).
                const bool quiet = events.empty() && !renderer.drawnLastFrame() && !(driver && !driver->finished());
                quietFrames = quiet ? quietFrames + 1 : 0;
                if (quietFrames >= kQuietFramesBeforeRest) {
                    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
                    const double second = std::chrono::duration<double>(sinceEpoch).count();
                    const double toNextSecond = std::ceil(second + 1e-3) - second + 0.002;
                    const double wait = std::min(app.SecondsUntilDue(), toNextSecond);
                    if (wait > 0.02) restMs = static_cast<int>(std::ceil(wait * 1000));
                }
            }
            if (!options.headless && restMs == 0 && app.targetFrameRate() > 0) {
                const auto budget = std::chrono::duration<double>(1.0 / app.targetFrameRate());
                const auto spent = clock::now() - last;
                if (spent < budget) std::this_thread::sleep_for(budget - spent);
            }
        }
        if (!options.screenshot.empty() && !renderer.Screenshot(options.screenshot)) exitCode = 1;
        if (driver && driver->failed()) exitCode = 1;
        spdlog::info("fernhollow: leaving after {} frames", frames);
    }
    engine::PlayerPrefs::CloseInstance();
    engine::Clock::Install(nullptr);
    return exitCode;
}

}  // namespace fernhollow
