// The desktop's stand-in for every ad network: labelled test advertisements with configurable fill.
#pragma once

// Each provider gets its own client, served by the house network: a banner is a strip 50 layout
// units high at the top or the bottom of the screen (taken in BannerSpace while it shows); an
// interstitial or a rewarded video is a full-screen panel in a canvas above everything else, with a
// close button (a rewarded video counts down first: closing before the end means not finished;
// where the settings allow it, a skip button ends it early). The back key closes a panel as its
// close button does. Every strip and panel says on screen that it is a test advertisement of the
// house network standing in for the provider; nothing imitates a real network. While a panel
// covers the game the program is in its pause path, as when a network's own screen covers a
// phone's game.
//
// Per provider and format, the services settings' "houseAds" member sets (defaults in brackets):
//   "fillRate" [1]       chance that a load fills
//   "latency" [0.5]      game seconds from a load to its report (so seeded runs repeat)
//   "failure" ["none"]   "no_fill", "hang" (the load never reports), "show_failure",
//                        "show_hang" (a show is taken and then neither opens nor reports),
//                        "unsupported" or "init_failure" (for the whole provider)
//   "thread" ["main"]    "worker": reports come from a thread of the network's own
//   "rewardOrder" ["reward_first"]  or "close_first": the order of a finished video's two reports
//   "videoSeconds" [5]   a rewarded video's countdown; "skippable" [false]
// looked up as houseAds[provider][format], then [provider]["all"], ["all"][format], ["all"]["all"];
// formats are "banner", "interstitial", "rewarded".
//
// Every load is appended to "adrequests.jsonl" in the data folder:
//   {"utc":...,"provider":"admob","format":"interstitial","unit":"(12 characters)","npa":1}
// (the unit id shows its length only). Reports are delivered while the house network's frame work
// runs (the Update phase), or from its worker thread.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/core/Ref.h"
#include "engine/platform/AdNetworkClient.h"

namespace engine {

class GameObject;
class Random;

class HouseAdNetwork final : public AdNetworkClient {
public:
    static constexpr const char* kRequestsFile = "adrequests.jsonl";
    static constexpr const char* kPanelTemplate = "Prefabs/HouseAdPanel";
    static constexpr const char* kBannerTemplate = "Prefabs/HouseAdBanner";
    static constexpr float kBannerHeight = 50;
    // Above every dialog's: a panel covers them all.
    static constexpr int kBackKeyPriority = 1000;

    struct Settings {
        double fillRate = 1;
        double latency = 0.5;
        std::string failure = "none";
        bool workerThread = false;
        bool rewardFirst = true;
        double videoSeconds = 5;
        bool skippable = false;
    };
    // The settings of a provider's format from the current services settings.
    static Settings SettingsFor(const std::string& provider, AdFormat format);
    static const char* FormatName(AdFormat format);

    explicit HouseAdNetwork(std::string provider);
    ~HouseAdNetwork() override;

    bool IsSupported() const override;
    bool IsInitialized() const override { return initialized_; }
    void Initialize(const std::string& appKey, AdNetworkListener listener) override;
    uint64_t Load(AdFormat format, const AdRequest& request) override;
    bool IsLoaded(AdFormat format) const override;
    bool Show(AdFormat format) override;
    void SetBannerPlace(BannerPlace place) override { place_ = place; }
    void HideBanner() override;
    void Destroy(AdFormat format) override;
    void SetMuted(bool muted) override { muted_ = muted; }
    void AddTestDevice(const std::string& /*id*/) override {}

    // The panel's buttons (what a tap on them does; tests press them through the scene as well).
    void Close();
    void Skip();
    GameObject* panel() const { return panel_.get(); }
    GameObject* banner() const { return banner_.get(); }
    // The source of fills (the program's unless set; not owned).
    static inline Random* random = nullptr;

private:
    enum class State { Empty, Loading, Hanging, Loaded, Showing };
    struct Slot {
        State state = State::Empty;
        uint64_t request = 0;
        double dueAt = 0;
        Settings settings;
    };

    void Tick();
    void Deliver(AdFormat format, std::function<void()> report);
    void WorkerLoop();
    void OpenPanel(AdFormat format);
    void ClosePanel(bool completed);
    void StopBackKey();
    void UpdateCountdown();
    Slot& slot(AdFormat format) { return slots_[static_cast<int>(format)]; }
    const Slot& slot(AdFormat format) const { return slots_[static_cast<int>(format)]; }

    std::string provider_;
    AdNetworkListener listener_;
    bool initialized_ = false;
    bool muted_ = false;
    BannerPlace place_ = BannerPlace::Bottom;
    Slot slots_[3];
    uint64_t nextRequest_ = 0;
    int systemId_ = 0;
    uint64_t generation_ = 0;
    Ref<GameObject> panel_;
    Ref<GameObject> banner_;
    AdFormat panelFormat_ = AdFormat::Interstitial;
    double panelOpenedAt_ = 0;
    bool pausedGame_ = false;
    int backKey_ = -1;

    std::mutex workLock_;
    std::condition_variable workReady_;
    std::deque<std::function<void()>> work_;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace engine
