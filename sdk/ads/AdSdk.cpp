#include "sdk/ads/AdSdk.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/platform/ServicesConfig.h"
#include "engine/platform/UrlOpener.h"
#include "engine/routines/RoutineWait.h"
#include "engine/routines/Routines.h"
#include "sdk/ads/AdConfig.h"
#include "sdk/ads/AdInitObject.h"
#include "sdk/ads/DataGDPRConfirm.h"
#include "sdk/ads/GameSaveData.h"
#include "sdk/ads/InterstitalController.h"
#include "sdk/ads/RateController.h"
#include "sdk/ads/SelfAdQuitDialog.h"
#include "sdk/ads/SelfAdWrapper.h"
#include "sdk/ads/UIQuitWindow.h"
#include "sdk/ads/WatchDog.h"
#include "sdk/bus/PubSub.h"
#include "sdk/promo/AdRewardBoard.h"
#include "sdk/promo/SelfAd.h"
#include "sdk/promo/VantorUtils.h"

namespace VantorSDK {

namespace {

constexpr const char* kDelayedShowTag = "adsdk_delayed_show";

std::string BoolText(bool value) { return value ? "True" : "False"; }

double SteadyNow() { return engine::Clock::Current().RealSeconds(); }

std::string IsoUtc(int64_t seconds) {
    const engine::LocalDate d = engine::Clock::DateOf(seconds);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02dZ", d.year, d.month, d.day, d.hour, d.minute,
                  d.second);
    return text;
}

// "YYYY-MM-DDTHH:MM:SSZ"; false for anything else.
bool ParseIsoUtc(const std::string& text, int64_t& out) {
    int y, mo, d, h, mi, s;
    char z = 0;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &z) != 7 || z != 'Z')
        return false;
    if (mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 60 || y < 1970) return false;
    out = engine::Clock::DayStamp(y, mo, d) + h * 3600 + mi * 60 + s;
    return true;
}

// Undoes percent sequences and plus signs.
std::string Unescape(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
                   std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
            out += static_cast<char>(std::strtol(text.substr(i + 1, 2).c_str(), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace

AdSdk::AdSdk() = default;
AdSdk::~AdSdk() = default;

engine::Random& AdSdk::Rng() const { return random ? *random : engine::Random::Global(); }

int AdSdk::WeightedChoice(const std::vector<int64_t>& weights, engine::Random& rng) {
    return VantorUtils::WeightedChoice(weights, rng);
}

void AdSdk::Update() {
    // Events of earlier frames are broadcast now, in the order they came.
    std::vector<Relay> due;
    due.swap(pending_);
    for (const Relay& r : due)
        if (Owns(r.adapter)) Broadcast(r.adapter, r.event);
    // The networks' reports of any thread, handled by their adapters here on the main thread; the
    // events they raise go out on the next frame.
    engine::MainThreadQueue::Shared().Drain();
    const double now = engine::Time::time();
    for (auto& a : adList) a->Tick(now);
}

bool AdSdk::Owns(const AdBase* adapter) const {
    return std::any_of(adList.begin(), adList.end(), [adapter](const auto& a) { return a.get() == adapter; });
}

void AdSdk::InitWidgets(engine::GameObject* canvas) {
    canvasGo.reset(canvas);
    VantorUtils::GetAllPackages();
}

void AdSdk::InitAds(engine::GameObject* canvas, std::shared_ptr<AdConfig> config) {
    canvasGo.reset(canvas);
    if (isAdInited) {
        VantorUtils::Log("AdSdk Already init ads!");
        for (auto& a : adList) a->ChangeParent(canvas);
        return;
    }
    isAdInited = true;
    pauseDT = SteadyNow();
    lastDT = engine::Clock::Current().UtcSeconds();
    adConfig = std::move(config);
    RateController::isShowSelfAd = [] {
        AdSdk* sdk = AdSdk::Instance();
        return sdk && sdk->IsShowSelfAd();
    };
    RateController::ratePopTimes = [] {
        AdSdk* sdk = AdSdk::Instance();
        return sdk ? sdk->GetRatePopTimes() : 0;
    };
    if (InterstitalController* pacing = InterstitalController::Instance()) {
        InterstitalController::Mediation m;
        m.canShowInterstitial = [](int times) {
            AdSdk* sdk = AdSdk::Instance();
            return sdk && sdk->CanShowInterstitial(times);
        };
        m.showSmartInterstitial = [](int times) {
            if (AdSdk* sdk = AdSdk::Instance()) sdk->ShowSmartInterstitial(times);
        };
        m.adLoadingSeconds = [] {
            AdSdk* sdk = AdSdk::Instance();
            return sdk ? sdk->GetAdLoadingDuration() : 1.0;
        };
        m.endOpportunity = [] {
            if (AdSdk* sdk = AdSdk::Instance()) sdk->EndOpportunity();
        };
        pacing->SetMediation(std::move(m));
    }
    if (adConfig && adConfig->isInit) OnConfigReady();
}

void AdSdk::OnConfigReady() {
    if (configStarted_ || !adConfig || !adConfig->isInit) return;
    configStarted_ = true;
    if (IsForceRedirect()) {
        const std::string url = Unescape(GetRedirectUrl());
        std::string why;
        if (url.empty()) {
        } else if (!engine::ServicesConfig::Policy(engine::ServicesConfig::Current()).Allows(url, &why)) {
            VantorUtils::Log("AdSdk redirect_url refused: " + why);
        } else {
            engine::Platform::Urls().Open(url);
        }
    }
    const std::string version = engine::ServicesConfig::Current().appVersion;
    const std::string skip = AdConfig::FindValue(adConfig->GetAppOpts(), "skip_ad");
    bool skipAds = false;
    if (!skip.empty()) {
        VantorUtils::Log("AdSdk Application.version = " + version + ", skip_ad version = " + skip);
        skipAds = skip == version;
    }
    if (!skipAds) RegisterProviders();
    ReadAppOpts();
}

void AdSdk::ReadAppOpts() {
    for (const auto& [key, value] : adConfig->GetAppOpts()) {
        if (key == "switch_menu") switchMenu = VantorUtils::ParserInt(value, switchMenu);
        if (key == "ad_after_rate") adAfterRate = VantorUtils::ParserInt(value, adAfterRate);
        if (key == "contact_email") email = value;
    }
}

void AdSdk::RegisterProviders() {
    std::shared_ptr<AdConfig> config = adConfig;
    auto routine = [this, config]() -> engine::Routine {
        if (AdConfig::hasAdmobBidding) {
            float waited = 0;
            while (!AdConfig::admobBiddingReady && waited < 5.0f) {
                co_await engine::Seconds(0.1);
                waited += 0.1f;
            }
        }
        const std::vector<std::string> providers = config->providers();
        for (const std::string& name : providers) {
            VantorUtils::Log("AdSdk InitAds ad = " + name);
            AdInitObject init;
            init.adName = name;
            init.canvasGo = canvasGo.get();
            init.adConfig = config.get();
            DataGDPRConfirm* consent = DataGDPRConfirm::Instance();
            init.gdprConsent = consent && consent->GetGDPRAgreeState();
            init.OnAdEvent = [this](AdBase* adapter, AdBase::AdEvent event) { OnAdEvent(adapter, event); };
            PubSub::Broadcast<AdInitObject*>(MESSAGE_ADSDK_INIT, &init);
            if (name == "own") {
                showSelfAd = true;
                {
                    std::unique_ptr<AdBase> own =
                        makeSelfAdWrapper ? makeSelfAdWrapper() : std::make_unique<SelfAdWrapper>();
                    own->Init(canvasGo.get(), config.get(), init.gdprConsent, init.OnAdEvent);
                    SetAdList(std::move(own));
                }
            }
            co_await engine::NextFrame();
        }
    };
    engine::Routines::Start(gameObject(), routine);
}

void AdSdk::SetAdList(std::unique_ptr<AdBase> adapter) {
    if (adapter) adList.push_back(std::move(adapter));
}

void AdSdk::OnAdEvent(AdBase* adapter, AdBase::AdEvent event) {
    using E = AdBase::AdEvent;
    // The adapter asked to show a full-screen advertisement says it opens: from now until its close
    // the game is covered (a pause in this time is ours, no banner is shown).
    if (event == E::ad_will_open && adapter && adapter == showing_) fullScreen_ = adapter;
    pending_.push_back({adapter, event});
}

void AdSdk::Broadcast(AdBase* adapter, AdBase::AdEvent event) {
    using E = AdBase::AdEvent;
    PubSub::Broadcast<AdBase*, AdBase::AdEvent>(MESSAGE_ADSDK_EVENT, adapter, event);
    if (event == E::rewardvideo_finished) {
        if (adapter != rewardAdapter_) {
            VantorUtils::Log("AdSdk rewardvideo_finished of " + adapter->ToString() +
                             ", which is not the video shown: no reward");
            return;
        }
        RewardCallback callback = std::move(rewardCallback_);
        rewardCallback_ = nullptr;
        rewardAdapter_ = nullptr;
        if (callback) {
            callback();
        } else {
            PubSub::Broadcast(MESSAGE_REWARDED_VIDEO_COMPLETE);
        }
        return;
    }
    const bool closed = event == E::ad_closed || event == E::rewardvideo_closed || event == E::interstitial_closed;
    if (!closed) return;
    if (adapter == rewardAdapter_) {
        VantorUtils::Log("AdSdk rewarded video of " + adapter->ToString() + " closed without finishing");
        rewardAdapter_ = nullptr;
        rewardCallback_ = nullptr;
    }
    if (event == E::ad_closed && (adapter == fullScreen_ || adapter == showing_)) {
        fullScreen_ = nullptr;
        showing_ = nullptr;
        DoShowBanner();
    }
}

bool AdSdk::IsAdConfInited() const { return adConfig && adConfig->isInit; }

bool AdSdk::ConfigReady() const { return IsAdConfInited(); }

bool AdSdk::IsShowProvider(const std::string& name) const {
    if (!ConfigReady()) return false;
    const auto& p = adConfig->providers();
    return std::find(p.begin(), p.end(), name) != p.end();
}

std::string AdSdk::GetOnlineParam(const std::string& key) const {
    return ConfigReady() ? adConfig->GetValue(key) : std::string();
}

bool AdSdk::WatchDogBad(bool cancel) const {
    WatchDog* dog = WatchDog::Instance();
    const bool bad = !dog || dog->isDog;
    if (bad) {
        VantorUtils::Log("WatchDog is bad state: True");
        if (cancel) Cancel();
    }
    return bad;
}

bool AdSdk::BlockedByRating() const {
    RateController* rate = RateController::Instance();
    return adAfterRate == 1 && !(rate && rate->rated());
}

void AdSdk::Cancel() const { PubSub::Broadcast(MESSAGE_ADSDK_CANCEL_EVENT); }

void AdSdk::ShowBanner() {
    showBanner = true;
    DoShowBanner();
}

void AdSdk::HideBanner() {
    showBanner = false;
    DoHideBanner();
}

void AdSdk::DoHideBanner() {
    if (currentBanner) currentBanner->HideBanner();
}

void AdSdk::DoShowBanner() {
    if (WatchDogBad(false)) return;
    if (!ConfigReady() || !adConfig->showBanner() || BlockedByRating() || !showBanner) return;
    // No banner over a full-screen advertisement; it comes back when the advertisement closes.
    if (fullScreen_ || showing_) return;
    AdBase* best = nullptr;
    for (auto& a : adList) {
        const bool loaded = a->IsBannerLoaded();
        if (!loaded) {
            VantorUtils::Log("AdSdk ad = " + a->ToString() + ", IsBannerLoaded = False, LoadBannerAgain!");
            continue;
        }
        VantorUtils::Log("AdSdk ad = " + a->ToString() +
                         ", IsBannerLoaded = True, priority = " + std::to_string(a->priorityBanner));
        if (!best || a->priorityBanner > best->priorityBanner) best = a.get();
    }
    if (!best) return;
    VantorUtils::Log("AdSdk Refresh banner!");
    if (currentBanner && currentBanner->ToString() != best->ToString()) {
        VantorUtils::Log("AdSdk Hide Current banner!");
        currentBanner->HideBanner();
    }
    currentBanner = best;
    best->ShowBanner();
}

bool AdSdk::CanShowInterstitial(int times) {
    if (WatchDog* dog = WatchDog::Instance(); !dog || dog->isDog) {
        VantorUtils::Log("AdSdk WatchDog is bad");
        WatchDogBad(true);
        return false;
    }
    if (!ConfigReady() || !adConfig->showInterstitial()) {
        VantorUtils::Log("AdSdk IsAdConfInited false");
        Cancel();
        return false;
    }
    const int n = adConfig->showInterval();
    if (n < 1 || times % n != 0) {
        VantorUtils::Log("AdSdk times not match");
        return false;
    }
    if (BlockedByRating()) {
        VantorUtils::Log("AdSdk RateController false");
        Cancel();
        return false;
    }
    if (adList.empty()) {
        VantorUtils::Log("AdSdk adList.Count is zero");
        Cancel();
        return false;
    }
    return true;
}

void AdSdk::ShowSmartInterstitial(int times) {
    VantorUtils::Log("AdSdk ShowSmartInterstitial");
    if (!CanShowInterstitial(times)) {
        Cancel();
        return;
    }
    VantorUtils::Log("AdSdk CanShowInterstitial");
    ShowInterstitial();
}

void AdSdk::ShowInterstitial() {
    if (WatchDogBad(true)) return;
    if (!ConfigReady() || !adConfig->showInterstitial()) {
        VantorUtils::Log("AdSdk IsAdConfInited false");
        Cancel();
        return;
    }
    if (BlockedByRating()) {
        VantorUtils::Log("AdSdk RateController false");
        Cancel();
        return;
    }
    if (adList.empty()) {
        VantorUtils::Log("AdSdk adList.Count is zero");
        Cancel();
    }
    std::vector<int64_t> weights;
    int64_t total = 0;
    for (auto& a : adList) {
        const bool loaded = a->IsInterstitalLoaded();
        weights.push_back(loaded ? a->priorityInterstitial : 0);
        total += weights.back();
        VantorUtils::Log("AdSdk ad = " + a->ToString() + ", IsInterstitalLoaded = " + BoolText(loaded) +
                         ", InterstitalPriority = " + std::to_string(a->priorityInterstitial) +
                         ", total = " + std::to_string(total));
    }
    const int chosen = WeightedChoice(weights, Rng());
    if (chosen < 0) {
        Cancel();
        return;
    }
    AdBase* adapter = adList[static_cast<size_t>(chosen)].get();
    VantorUtils::Log("AdSdk ShowInterstitial");
    const int delay = adConfig->delay();
    const double wait = delay <= 0 ? 0 : Rng().Range(0.0f, static_cast<float>(delay));
    auto show = [this, adapter, delay, wait]() -> engine::Routine {
        if (delay <= 0) {
            co_await engine::NextFrame();
        } else {
            co_await engine::Seconds(wait);
        }
        if (!Owns(adapter)) co_return;
        if (mute) adapter->SetMute();
        PubSub::Broadcast<AdBase*, AdBase::AdEvent>(MESSAGE_ADSDK_EVENT, adapter, AdBase::AdEvent::interstitial_opened);
        showing_ = adapter;
        adapter->ShowInterstitial();
    };
    engine::Routines::Start(gameObject(), show, kDelayedShowTag);
}

void AdSdk::CancelPendingShow() {
    if (engine::Routines::Instance()) engine::Routines::StopTag(kDelayedShowTag);
}

void AdSdk::EndOpportunity() {
    CancelPendingShow();
    // Asked to show but never opened: the game no longer waits for it.
    if (showing_ && !fullScreen_ && showing_ != rewardAdapter_) {
        showing_ = nullptr;
        DoShowBanner();
    }
}

bool AdSdk::IsVideoReady() const {
    return std::any_of(adList.begin(), adList.end(), [](const auto& a) { return a->IsVideoLoaded(); });
}

bool AdSdk::canWatchVideo() const {
    if (WatchDogBad(false)) return false;
    return ConfigReady() && adConfig->showRewardedVideo() && PopVideoTimes < adConfig->showVideoTimes() &&
           IsVideoReady();
}

void AdSdk::ShowRewardedVideo(RewardCallback callback) {
    if (WatchDogBad(true)) return;
    if (!ConfigReady() || !adConfig->showRewardedVideo() || PopVideoTimes >= adConfig->showVideoTimes()) {
        VantorUtils::Log("AdSdk rewarded video refused: configuration not ready, off or cap of " +
                         std::to_string(ConfigReady() ? adConfig->showVideoTimes() : 0) + " reached");
        Cancel();
        return;
    }
    if (adList.empty()) Cancel();
    std::vector<int64_t> weights;
    int64_t total = 0;
    for (auto& a : adList) {
        const bool loaded = a->IsVideoLoaded();
        weights.push_back(loaded ? a->priorityVideo : 0);
        total += weights.back();
        VantorUtils::Log("AdSdk ad = " + a->ToString() + ", IsVideoLoaded = " + BoolText(loaded) +
                         ", priority = " + std::to_string(a->priorityVideo) + ", total = " + std::to_string(total));
    }
    const int chosen = WeightedChoice(weights, Rng());
    if (chosen < 0) {
        Cancel();
        return;
    }
    AdBase* adapter = adList[static_cast<size_t>(chosen)].get();
    if (mute) adapter->SetMute();
    rewardCallback_ = std::move(callback);
    rewardAdapter_ = adapter;
    showing_ = adapter;
    adapter->ShowRewardedVideo();
    ++PopVideoTimes;
    PubSub::Broadcast<AdBase*, AdBase::AdEvent>(MESSAGE_ADSDK_EVENT, adapter, AdBase::AdEvent::rewardvideo_opened);
}

void AdSdk::SaveLastDT() { GameSaveData::Save(kLastDTKey, IsoUtc(lastDT)); }

void AdSdk::LoadLastDT() {
    if (!GameSaveData::Exist(kLastDTKey)) return;
    const auto text = GameSaveData::Load<std::string>(kLastDTKey);
    int64_t parsed = 0;
    if (text && ParseIsoUtc(*text, parsed)) {
        lastDT = parsed;
        return;
    }
    VantorUtils::Log("AdSdk lastDT unreadable, taken as long ago");
    lastDT = 0;
}

void AdSdk::ShowSwitchMenuVideo() {
    if (WatchDogBad(false)) return;
    if (!ConfigReady() || !adConfig->showRewardedVideo() || BlockedByRating()) return;
    LoadLastDT();
    const int64_t now = engine::Clock::Current().UtcSeconds();
    if ((now - lastDT) / 60.0 > adConfig->menuVideoInterval() && IsVideoReady()) {
        lastDT = now;
        SaveLastDT();
        ShowRewardedVideo(nullptr);
    }
}

void AdSdk::OnPause() {
    if (paused_) return;
    paused_ = true;
    pauseDT = SteadyNow();
    pausedByOwnAd_ = fullScreen_ != nullptr || showing_ != nullptr;
    DoHideBanner();
}

void AdSdk::OnResume() {
    if (!paused_) return;
    paused_ = false;
    DoShowBanner();
    if (!adConfig) return;
    if (pausedByOwnAd_) {
        VantorUtils::Log("AdSdk OnResume after our own advertisement: no resume advertisement");
        return;
    }
    const int interval = adConfig->menuVideoInterval();
    if (interval <= 0) return;  // no "video_menu": no resume advertisements
    const double minutes = (SteadyNow() - pauseDT) / 60.0;
    if (minutes < interval) return;
    VantorUtils::Log("AdSdk OnResume ts.TotalMinutes: " + std::to_string(minutes) + ", ready to play video!");
    const int type = adConfig->resumeVideo();
    if (type == 1 && IsVideoReady()) {
        lastDT = engine::Clock::Current().UtcSeconds();
        SaveLastDT();
    }
    PubSub::Broadcast<int>(MESSAGE_ADSDK_OPEN_ADS_LOADED, type);
}

void AdSdk::ShowRate() {
    engine::Platform::Urls().Open("market://details?id=" + engine::ServicesConfig::Current().appId);
}

void AdSdk::ShowQuit() {
    if (!WatchDogBad(false) && showSelfAd)
        if (SelfAd* store = SelfAd::Instance())
            if (std::optional<SelfAdUnit> unit = store->GetAvaiableAd("quit", true)) {
                SelfAdQuitDialog* dialog =
                    UIDialog::Create<SelfAdQuitDialog>(canvasGo.get(), SelfAdQuitDialog::kTemplate);
                if (dialog) {
                    dialog->SetAd(std::move(unit));
                    if (dialog->ShowQuitDialog()) {
                        uiQuitDialog.reset(dialog);
                        return;
                    }
                    engine::GameObject::Destroy(dialog->gameObject());
                }
            }
    UIQuitWindow* window = UIDialog::Create<UIQuitWindow>(canvasGo.get(), UIQuitWindow::kTemplate);
    if (!window) {
        engine::Platform::SendToBack();
        return;
    }
    window->Show();
}

bool AdSdk::IsShowingQuitDialog() const {
    const SelfAdQuitDialog* dialog = uiQuitDialog.get();
    return dialog && dialog->gameObject()->activeInHierarchy();
}

bool AdSdk::IsShowSelfAd() const {
    WatchDog* dog = WatchDog::Instance();
    if (!dog || dog->isDog || !ConfigReady() || !IsShowProvider("own")) return false;
    if (selfAdReady) return selfAdReady();
    SelfAd* store = SelfAd::Instance();
    return store && store->IsShowAd();
}

void AdSdk::ShowSelfAd(const SelfAdIconData& icon, bool portrait) {
    if (WatchDogBad(false)) return;
    SelfAd* store = SelfAd::Instance();
    if (!store) return;
    std::optional<SelfAdUnit> unit = store->GetAvaiableAd(icon, portrait);
    if (!unit) {
        VantorUtils::Log("AdSdk ShowSelfAd: nothing to show for " + icon.icon);
        return;
    }
    for (auto& a : adList)
        if (a->ToString() == "own") {
            showing_ = a.get();
            DoHideBanner();
            if (auto* own = dynamic_cast<SelfAdWrapper*>(a.get())) own->ShowInterstitial(std::move(unit));
            return;
        }
}

bool AdSdk::IsShowRewardBoard() const {
    WatchDog* dog = WatchDog::Instance();
    if (!dog || dog->isDog || !IsShowProvider("own")) return false;
    if (rewardBoardReady) return rewardBoardReady();
    const SelfAd* store = SelfAd::Instance();
    const AdRewardBoard* board = AdRewardBoard::Instance();
    return store && store->inited && board && board->inited;
}

int AdSdk::GetRatePopTimes() const {
    if (!ConfigReady()) return 0;
    return AdConfig::FindInt(adConfig->GetAppOpts(), "rate_pop", 0);
}

bool AdSdk::IsForceRedirect() {
    if (!ConfigReady()) return false;
    const auto opts = adConfig->GetAppOpts();
    if (AdConfig::FindValue(opts, "force_redirect", "\x01") == "\x01") return false;
    redirectType = AdConfig::FindInt(opts, "force_redirect", 0);
    return redirectType > 0;
}

int AdSdk::GetRedirectType() {
    IsForceRedirect();
    return redirectType;
}

std::string AdSdk::GetRedirectUrl() const {
    return ConfigReady() ? AdConfig::FindValue(adConfig->GetAppOpts(), "redirect_url") : std::string();
}

bool AdSdk::IsSkipAd() const {
    if (!ConfigReady()) return false;
    const std::string skip = AdConfig::FindValue(adConfig->GetAppOpts(), "skip_ad", "\x01");
    return skip != "\x01" && skip == engine::ServicesConfig::Current().appVersion;
}

double AdSdk::GetAdLoadingDuration() const {
    double seconds = 1;
    if (ConfigReady()) {
        const std::string text = AdConfig::FindValue(adConfig->GetAppOpts(), "ad_loading");
        char* end = nullptr;
        const double parsed = text.empty() ? 0 : std::strtod(text.c_str(), &end);
        if (!text.empty() && end && *end == '\0' && parsed == parsed) seconds = std::clamp(parsed, 0.0, 3.0);
        VantorUtils::Log("AdSdk ad_loading duration = " + std::to_string(seconds));
    }
    return seconds;
}

bool AdSdk::IsFilterIp() const {
    if (!ConfigReady()) return true;
    return AdConfig::FindValue(adConfig->GetIpFilterOpts(), "exe", "1") == "1";
}

std::string AdSdk::GetCheckUrl() const {
    return ConfigReady() ? AdConfig::FindValue(adConfig->GetIpFilterOpts(), "check") : std::string();
}

std::vector<int> AdSdk::GetNotificationContent() const {
    std::vector<int> hours = {24, 72, 120, 360, 480, 600};
    if (!ConfigReady()) return hours;
    bool on = false;
    for (const auto& [key, value] : adConfig->GetNotification()) {
        if (key == "exe") on = value == "1";
        if (key != "timespan" || !on) continue;
        hours.clear();
        size_t start = 0;
        while (start <= value.size()) {
            const size_t comma = value.find(',', start);
            const std::string piece =
                value.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
            const int h = VantorUtils::ParserInt(piece, -1);
            if (h >= 0) hours.push_back(h);  // a piece that is not an integer is left out
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
    }
    return hours;
}

}  // namespace VantorSDK
