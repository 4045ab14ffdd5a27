/*
 * Serves labelled test advertisements in place of a real ad provider, taking each load and show
 * through a small state machine kept per format. Load copies the settings into the format's slot
 * and sets a due time; Tick, run in the Update phase, turns a due load into Loaded or Empty; Show
 * requires Loaded, and ClosePanel empties the slot of a full-screen ad. Results reach the listener
 * through Deliver, which either runs the report on the spot or queues it for one worker thread, so
 * state is changed before a report is handed over. Initialize has to succeed before Load, which
 * otherwise returns 0 and starts nothing.
 */
#include "engine/platform/HouseAdNetwork.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/platform/BannerSpace.h"
#include "engine/platform/JsonLinesFile.h"
#include "engine/platform/ServicesConfig.h"
#include "engine/render/Text.h"
#include "engine/storage/ScreenTemplate.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"

namespace engine {

namespace {

// A function-local static is built on first use, so a factory can be installed even during static
// initialisation. Until then it is empty and tests false in Open.
AdNetworkClient::Factory& InstalledFactory() {
    static AdNetworkClient::Factory factory;
    return factory;
}

// One object is shared by the clients of all providers, so they also share its check for a cut-off
// last line and its single write warning.
JsonLinesFile& RequestsFile() {
    static JsonLinesFile file(HouseAdNetwork::kRequestsFile);
    return file;
}

// Writes only the keys that j holds with a usable type; the rest of s keeps what an earlier layer
// or the defaults put there. Numbers are clamped, so a fillRate of 1.5 becomes 1 and a latency of
// -2 becomes 0.
void Overlay(HouseAdNetwork::Settings& s, const nlohmann::json& j) {
    if (!j.is_object()) return;
    auto number = [&](const char* key, double& out, double lo, double hi) {
        auto it = j.find(key);
        if (it == j.end()) return;
        if (!it->is_number() || !std::isfinite(it->get<double>())) {
            spdlog::warn("house ads: {} is not a number; it is ignored", key);
            return;
        }
        out = std::clamp(it->get<double>(), lo, hi);
    };
    number("fillRate", s.fillRate, 0, 1);
    number("latency", s.latency, 0, 600);
    number("videoSeconds", s.videoSeconds, 0, 600);
    if (auto it = j.find("failure"); it != j.end() && it->is_string()) s.failure = it->get<std::string>();
    // A string other than "worker" selects the main thread, which lets a more specific layer undo
    // a general "worker". The next line likewise takes strings other than "close_first" as reward
    // first.
    if (auto it = j.find("thread"); it != j.end() && it->is_string()) s.workerThread = *it == "worker";
    if (auto it = j.find("rewardOrder"); it != j.end() && it->is_string()) s.rewardFirst = *it != "close_first";
    if (auto it = j.find("skippable"); it != j.end() && it->is_boolean()) s.skippable = it->get<bool>();
}

// Yields a shared null value when j is not an object or lacks the key, so lookups can be nested
// without checks and Overlay ignores the result. Otherwise the reference points into j and lasts
// only as long as j does.
const nlohmann::json& Member(const nlohmann::json& j, const std::string& key) {
    static const nlohmann::json none;
    if (!j.is_object()) return none;
    auto it = j.find(key);
    return it == j.end() ? none : *it;
}

}  // namespace

// An installed factory may decline a provider by returning null; the house network then serves it.
std::unique_ptr<AdNetworkClient> AdNetworkClient::Open(const std::string& provider) {
    if (InstalledFactory())
        if (auto client = InstalledFactory()(provider)) return client;
    return std::make_unique<HouseAdNetwork>(provider);
}

void AdNetworkClient::InstallFactory(Factory factory) { InstalledFactory() = std::move(factory); }

const char* HouseAdNetwork::FormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Banner: return "banner";
        case AdFormat::Interstitial: return "interstitial";
        case AdFormat::Rewarded: return "rewarded";
    }
    return "?";
}

// Layers run from general to specific and merge key by key, so the last one to set a key wins.
// With latency 2 and fillRate 0.5 under all/all and latency 0 under the provider's own format, the
// result is latency 0 and fillRate 0.5.
HouseAdNetwork::Settings HouseAdNetwork::SettingsFor(const std::string& provider, AdFormat format) {
    const nlohmann::json& all = ServicesConfig::Current().houseAds;
    Settings s;
    Overlay(s, Member(Member(all, "all"), "all"));
    Overlay(s, Member(Member(all, "all"), FormatName(format)));
    Overlay(s, Member(Member(all, provider), "all"));
    Overlay(s, Member(Member(all, provider), FormatName(format)));
    return s;
}

HouseAdNetwork::HouseAdNetwork(std::string provider) : provider_(std::move(provider)) {
    if (Application* app = Application::Instance()) {
        // Kept with the system id because that id means something only to the application that
        // issued it; the destructor compares generations before using it.
        generation_ = Application::generation();
        systemId_ = app->AddSystem(FramePhase::Update, [this] { Tick(); });
    }
}

HouseAdNetwork::~HouseAdNetwork() {
    {
        // The flag is set under the lock so that the worker cannot miss it between testing its
        // condition and going to sleep.
        std::lock_guard<std::mutex> guard(workLock_);
        stopping_ = true;
    }
    workReady_.notify_all();
    // The lock must be free here, since the worker needs it to finish. Reports already queued
    // still run before the join returns, and they use this object's members.
    if (worker_.joinable()) worker_.join();
    BannerSpace::Free(this);
    StopBackKey();
    Application* app = Application::Instance();
    if (systemId_ && app && Application::generation() == generation_) {
        app->RemoveSystem(systemId_);
        if (panel_) ClosePanel(false);
        if (GameObject* b = banner_.get()) GameObject::Destroy(b);
    }
}

// The banner's settings stand for the whole provider, here and in Initialize. A "failure" placed
// only under "interstitial" or "rewarded" is therefore not seen; it belongs under "all".
bool HouseAdNetwork::IsSupported() const { return SettingsFor(provider_, AdFormat::Banner).failure != "unsupported"; }

void HouseAdNetwork::Initialize(const std::string& appKey, AdNetworkListener listener) {
    listener_ = std::move(listener);
    const bool ok = SettingsFor(provider_, AdFormat::Banner).failure != "init_failure";
    // Set before Deliver, because on the main thread the listener runs inside this call and may
    // start loading at once.
    initialized_ = ok;
    spdlog::info("house ads: {} initialised ({}), application key {}", provider_, ok ? "ok" : "failed",
                 appKey.empty() ? "not set" : "set");
    Deliver(AdFormat::Banner, [this, ok] {
        if (listener_.initialized) listener_.initialized(ok, ok ? "" : "INTERNAL_ERROR: the house network refused");
    });
}

// Starts a load and returns its number, or 0 when refused; numbers start at 1, so 0 is never a
// real request. The log line is written before the checks, so refused loads are recorded too.
// Loading again while a load is pending replaces its number, and the earlier one gets no report.
uint64_t HouseAdNetwork::Load(AdFormat format, const AdRequest& request) {
    nlohmann::ordered_json line;
    line["utc"] = Clock::Current().UtcSeconds();
    line["provider"] = provider_;
    line["format"] = FormatName(format);
    line["unit"] = "(" + std::to_string(request.unitId.size()) + " characters)";
    line["npa"] = request.nonPersonalised ? 1 : 0;
    if (request.testMode) line["test"] = 1;
    RequestsFile().Append(line.dump(), "house ads");
    if (!initialized_) return 0;
    Slot& s = slot(format);
    // A showing ad keeps its request number, which ClosePanel still needs for the closing report.
    if (s.state == State::Showing) return 0;
    // This copy fixes the fill chance, delay, video length and reward order for this load, even if
    // the services settings change later.
    s.settings = SettingsFor(provider_, format);
    s.request = ++nextRequest_;
    // Tick passes over Hanging, so the slot stays there until another Load or a Destroy.
    s.state = s.settings.failure == "hang" ? State::Hanging : State::Loading;
    s.dueAt = Time::time() + s.settings.latency;
    return s.request;
}

bool HouseAdNetwork::IsLoaded(AdFormat format) const { return slot(format).state == State::Loaded; }

void HouseAdNetwork::Tick() {
    const double now = Time::time();
    for (AdFormat format : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded}) {
        Slot& s = slot(format);
        // With a load at time 10 and latency 0.5, the first frame at or after 10.5 settles it.
        if (s.state != State::Loading || now < s.dueAt) continue;
        Random& rng = random ? *random : Random::Global();
        // "no_fill" is tested first, so it draws no random number and leaves the sequence of a
        // seeded run untouched.
        const bool filled = s.settings.failure != "no_fill" && rng.Value() < s.settings.fillRate;
        s.state = filled ? State::Loaded : State::Empty;
        // Copied because the listener may load again, or the worker may run the report only after
        // the slot has a newer request.
        const uint64_t id = s.request;
        Deliver(format, [this, format, id, filled] {
            if (filled && listener_.loaded) listener_.loaded(format, id);
            if (!filled && listener_.loadFailed)
                listener_.loadFailed(format, id, "NO_FILL: the house network had no fill");
        });
    }
    if (panel_) UpdateCountdown();
}

// On the main thread the report runs before this returns, so callers must have finished their own
// state changes and must not rely on the slot being unchanged afterwards. Otherwise reports run in
// queue order on a thread started by the first of them. The thread choice is looked up anew each
// time rather than taken from the slot.
void HouseAdNetwork::Deliver(AdFormat format, std::function<void()> report) {
    if (!SettingsFor(provider_, format).workerThread) {
        report();
        return;
    }
    {
        std::lock_guard<std::mutex> guard(workLock_);
        work_.push_back(std::move(report));
        if (!worker_.joinable()) worker_ = std::thread([this] { WorkerLoop(); });
    }
    workReady_.notify_one();
}

void HouseAdNetwork::WorkerLoop() {
    std::unique_lock<std::mutex> lock(workLock_);
    for (;;) {
        workReady_.wait(lock, [this] { return stopping_ || !work_.empty(); });
        if (work_.empty()) return;  // stopping with nothing left
        auto report = std::move(work_.front());
        work_.pop_front();
        // Released while the report runs, because a listener that calls back into this client can
        // reach Deliver, which takes the same non-recursive mutex.
        lock.unlock();
        report();
        lock.lock();
    }
}

// True means the show was accepted, not that it succeeded: a "show_failure" arrives later through
// the listener. A banner stays Loaded while on screen and sends no opened report, so it can be
// hidden and shown again without a new load.
bool HouseAdNetwork::Show(AdFormat format) {
    Slot& s = slot(format);
    if (s.state != State::Loaded) return false;
    const uint64_t id = s.request;
    if (format == AdFormat::Banner) {
        if (!banner_) {
            GameObject* strip = ScreenTemplate::Instantiate(kBannerTemplate);
            if (!strip) return false;
            GameObject::DontDestroyOnLoad(strip);
            banner_.reset(strip);
            spdlog::info("house ads: {} shows banner", provider_);
            if (auto* label = strip->FindChild("Strip/Label"))
                if (auto* text = label->GetComponent<Text>())
                    text->SetText("Test ad: house network standing in for \"" + provider_ + "\"");
        }
        if (GameObject* strip = banner_.get()) {
            strip->SetActive(true);
            if (GameObject* top = strip->FindChild("Strip")) {
                if (auto* rt = dynamic_cast<RectTransform*>(top->transform())) {
                    // Anchors and pivot share the same edge, so the strip grows inward from it: y
                    // is 1 at the top and 0 at the bottom. The place is read here, so a
                    // SetBannerPlace call takes effect at the next Show.
                    const bool atTop = place_ == BannerPlace::Top;
                    rt->SetAnchorMin({0, atTop ? 1.0f : 0.0f});
                    rt->SetAnchorMax({1, atTop ? 1.0f : 0.0f});
                    rt->SetPivot({0.5f, atTop ? 1.0f : 0.0f});
                    rt->SetAnchoredPosition({0, 0});
                    rt->SetSizeDelta({0, kBannerHeight});
                    BannerSpace::Take(this, atTop ? 0 : kBannerHeight, atTop ? kBannerHeight : 0);
                }
            }
        }
        return true;
    }
    // One panel serves both full-screen formats. A rewarded video refused because an interstitial
    // is open stays Loaded and can be shown afterwards.
    if (panel_) return false;
    if (s.settings.failure == "show_hang") {  // taken, then never heard of again
        s.state = State::Empty;
        return true;
    }
    if (s.settings.failure == "show_failure") {
        s.state = State::Empty;
        Deliver(format, [this, format, id] {
            if (listener_.showFailed)
                listener_.showFailed(format, id, "INTERNAL_ERROR: the house network failed to show");
        });
        return true;
    }
    s.state = State::Showing;
    OpenPanel(format);
    Deliver(format, [this, format, id] {
        if (listener_.opened) listener_.opened(format, id);
    });
    return true;
}

void HouseAdNetwork::OpenPanel(AdFormat format) {
    GameObject* panel = ScreenTemplate::Instantiate(kPanelTemplate);
    if (!panel) {
        spdlog::error("house ads: the panel {} cannot be made", kPanelTemplate);
        return;
    }
    GameObject::DontDestroyOnLoad(panel);
    panel_.reset(panel);
    spdlog::info("house ads: {} shows {}", provider_, FormatName(format));
    panelFormat_ = format;
    panelOpenedAt_ = Time::time();
    const Settings& s = slot(format).settings;
    auto text = [panel](const char* path, const std::string& value) {
        if (GameObject* go = panel->FindChild(path))
            if (auto* t = go->GetComponent<Text>()) t->SetText(value);
    };
    // The texts are the house network's own, as a network's creatives are: not the game's.
    text("Body/Stripe/Tag", "TEST");
    text("Body/Label", "TEST ADVERTISEMENT");
    text("Body/Notice", "Nothing here is a real advertisement.");
    text("Body/CloseButton/Label", "X");
    text("Body/SkipButton/Label", "Skip");
    text("Body/Provider", "House network, standing in for \"" + provider_ + "\"");
    text("Body/Kind", format == AdFormat::Rewarded ? "Rewarded video" : "Interstitial");
    if (GameObject* close = panel->FindChild("Body/CloseButton"))
        if (auto* b = close->GetComponent<Button>()) b->onClick().AddListener([this] { Close(); });
    if (GameObject* skip = panel->FindChild("Body/SkipButton")) {
        skip->SetActive(format == AdFormat::Rewarded && s.skippable);
        if (auto* b = skip->GetComponent<Button>()) b->onClick().AddListener([this] { Skip(); });
    }
    // Fills in the countdown now rather than at the next Tick; it reads the format and opening
    // time set above.
    UpdateCountdown();
    if (Application* app = Application::Instance()) {
        // As a network's own screen does, the panel takes the back key: it closes as its close
        // button does (a video closed before its end is not finished).
        backKey_ = app->Service<EventSystem>().AddBackKeyListener(
            [this] {
                Close();
                return true;
            },
            kBackKeyPriority);
        // Pauses only a running game and remembers having done so, so that ClosePanel does not
        // lift a pause that was already in force.
        if (!app->paused()) {
            pausedGame_ = true;
            app->SetPaused(true);
        }
    }
}

// Resetting to -1 makes repeated calls harmless, as when the destructor calls this and then
// ClosePanel. The generation check keeps an old listener number from being used on a newer
// application.
void HouseAdNetwork::StopBackKey() {
    if (backKey_ < 0) return;
    if (Application* app = Application::Instance(); app && Application::generation() == generation_)
        if (auto* events = app->FindService<EventSystem>()) events->RemoveBackKeyListener(backKey_);
    backKey_ = -1;
}

void HouseAdNetwork::UpdateCountdown() {
    GameObject* panel = panel_.get();
    if (!panel) return;
    GameObject* go = panel->FindChild("Body/Countdown");
    if (!go) return;
    if (panelFormat_ != AdFormat::Rewarded) {
        go->SetActive(false);
        return;
    }
    // Rounded up for display: 1.2 s into a 5 s video leaves 3.8 and shows "4 s", and the last
    // fraction shows "1 s". At exactly 0 the text changes, the same moment from which Close counts
    // the video as completed.
    const double left = slot(panelFormat_).settings.videoSeconds - (Time::time() - panelOpenedAt_);
    if (auto* t = go->GetComponent<Text>())
        t->SetText(left > 0 ? "Reward in " + std::to_string(static_cast<int>(std::ceil(left))) + " s"
                            : std::string("Reward earned: close to collect"));
}

void HouseAdNetwork::Close() {
    if (!panel_) return;
    const bool completed =
        panelFormat_ != AdFormat::Rewarded || Time::time() - panelOpenedAt_ >= slot(panelFormat_).settings.videoSeconds;
    ClosePanel(completed);
}

// Reports the ad as not completed whatever time has passed, so no reward follows.
void HouseAdNetwork::Skip() {
    if (panel_) ClosePanel(false);
}

// Removes the panel, empties the slot and lifts the pause before reporting, so a listener called
// on the spot can load or show the next ad. The values the report needs are copied first, since a
// new load overwrites the slot.
void HouseAdNetwork::ClosePanel(bool completed) {
    StopBackKey();
    if (GameObject* panel = panel_.get()) GameObject::Destroy(panel);
    panel_.reset(nullptr);
    const AdFormat format = panelFormat_;
    Slot& s = slot(format);
    s.state = State::Empty;
    const uint64_t id = s.request;
    if (pausedGame_) {
        pausedGame_ = false;
        if (Application* app = Application::Instance()) app->SetPaused(false);
    }
    const bool rewarded = format == AdFormat::Rewarded && completed;
    const bool rewardFirst = s.settings.rewardFirst;
    // Both calls travel in one report, so no other queued report can come between the reward and
    // the close.
    Deliver(format, [this, format, id, completed, rewarded, rewardFirst] {
        if (rewarded && rewardFirst && listener_.rewarded) listener_.rewarded(id);
        if (listener_.closed) listener_.closed(format, id, completed);
        if (rewarded && !rewardFirst && listener_.rewarded) listener_.rewarded(id);
    });
}

// The slot is left as it is, so a loaded banner can return with Show; only its reserved space is
// given up.
void HouseAdNetwork::HideBanner() {
    if (GameObject* strip = banner_.get()) strip->SetActive(false);
    BannerSpace::Free(this);
}

// Forgets a pending or loaded ad; a pending one then gets no report, because Tick skips Empty
// slots. A showing panel is left alone and empties its slot when it closes.
void HouseAdNetwork::Destroy(AdFormat format) {
    Slot& s = slot(format);
    if (s.state == State::Showing) return;
    s.state = State::Empty;
    if (format == AdFormat::Banner)
        if (GameObject* strip = banner_.get()) {
            GameObject::Destroy(strip);
            banner_.reset(nullptr);
            BannerSpace::Free(this);
        }
}

}  // namespace engine
