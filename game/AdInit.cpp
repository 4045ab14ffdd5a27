/*
 * Connects the game to the advertising kit, mostly by answering broadcast messages. Awake
 * subscribes to the kit's messages and then starts it; the answers come back through the private
 * handlers, which choose the providers, build one adapter for each provider request and hand it to
 * AdSdk. Later ad events pass through OnAdEvent to the log, the analytics and the banner refresh.
 * Apart from the messages, LateUpdate watches the room taken by banners and moves the bars and
 * columns when it changes.
 */
#include "game/AdInit.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/data/Format.h"
#include "engine/platform/BannerSpace.h"
#include "engine/storage/PlayerPrefs.h"
#include "presentation/UIControl.h"
#include "presentation/Utils.h"
#include "sdk/ads/AdAdmob.h"
#include "sdk/ads/AdAdmob2.h"
#include "sdk/ads/AdAdmobBid.h"
#include "sdk/ads/AdConfig.h"
#include "sdk/ads/AdFacebook.h"
#include "sdk/ads/AdFacebook2.h"
#include "sdk/ads/AdInitObject.h"
#include "sdk/ads/AdLogicManager.h"
#include "sdk/ads/AdSdk.h"
#include "sdk/ads/AdUnity.h"
#include "sdk/ads/InterstitalController.h"
#include "sdk/bus/EventDefine.h"
#include "sdk/bus/GAEvent.h"
#include "sdk/bus/NotificationSender.h"
#include "sdk/bus/PubSub.h"
#include "table/CardAnchor.h"
#include "table/MoveRule.h"

namespace VantorGame {

using VantorSDK::AdBase;
using VantorSDK::AdSdk;
using VantorSDK::PubSub;
using E = AdBase::AdEvent;

AdInit::AdInit() = default;
// The bus listeners hold a weak reference to this flag, so a message that arrives during or after
// destruction finds it false or gone and does not touch the object.
AdInit::~AdInit() { *alive_ = false; }

// The bidding flag decides which admob names give an adapter: "admobbid" needs it set, "admob" and
// "admob2" need it clear. For example, ("admob", true) gives nullptr, while "fb", "fb2" and "u3d"
// ignore the flag. An unknown name also gives nullptr, which OnInitProvider takes as nothing to
// add.
std::unique_ptr<AdBase> AdInit::MakeAdapter(const std::string& name, bool bidding) {
    if (name == "admobbid") return bidding ? std::make_unique<VantorSDK::AdAdmobBid>() : nullptr;
    if (name == "admob") return bidding ? nullptr : std::make_unique<VantorSDK::AdAdmob>();
    if (name == "admob2") return bidding ? nullptr : std::make_unique<VantorSDK::AdAdmob2>();
    if (name == "fb") return std::make_unique<VantorSDK::AdFacebook>();
    if (name == "fb2") return std::make_unique<VantorSDK::AdFacebook2>();
    if (name == "u3d") return std::make_unique<VantorSDK::AdUnity>();
    return nullptr;
}

// The {0} stays in the returned text; OnAdEvent passes the adapter's name beside it. An event
// without a case here gives "", which OnAdEvent takes as not to be reported.
const char* AdInit::FlowEventOf(E event) {
    switch (event) {
        case E::banner_loaded: return "ADBanner:Loaded:{0}";
        case E::banner_failed: return "ADBanner:Fail:{0}";
        case E::banner_request: return "ADBanner:Request:{0}";
        case E::interstitial_loaded: return "ADInterstitial:Loaded:{0}";
        case E::interstitial_failed: return "ADInterstitial:Fail:{0}";
        case E::interstitial_opened: return "ADInterstitial:Open:{0}";
        case E::interstitial_request: return "ADInterstitial:Request:{0}";
        case E::rewardvideo_loaded: return "ADRewardVideo:Loaded:{0}";
        case E::rewardvideo_failed: return "ADRewardVideo:Fail:{0}";
        case E::rewardvideo_opened: return "ADRewardVideo:Open:{0}";
        case E::rewardvideo_finished: return "ADRewardVideo:Finish:{0}";
        case E::rewardvideo_request: return "ADRewardVideo:Request:{0}";
        default: return "";
    }
}

// The order matters: the switches are read first because the handlers use them, the listeners come
// next, and InitAds comes last so that messages sent while the kit starts already find a listener.
void AdInit::Awake() {
    // Without a root set from outside, the object carrying this component serves as the canvas
    // root.
    if (!uiRoot) uiRoot.reset(gameObject());
    engine::PlayerPrefs& prefs = engine::PlayerPrefs::Instance();
    // A switch that was never stored reads as 0 and is therefore off; only the exact value 1 turns
    // it on.
    forTest = prefs.GetInt("testAd", 0) == 1;
    testAdmobBiding = prefs.GetInt("testAdmobBidding", 0) == 1;
    testDeviceHash = prefs.GetString("testDeviceHash", "");
    VantorSDK::AdAdmob::testMode = forTest;

    // A weak pointer, because a shared one inside the listeners would keep the flag allocated for
    // as long as the bus holds them.
    std::weak_ptr<bool> alive = alive_;
    auto live = [alive] {
        auto a = alive.lock();
        return a && *a;
    };
    PubSub::AddListener<AdBase*, E>(AdSdk::MESSAGE_ADSDK_EVENT,
                                    VantorSDK::BusListener<AdBase*, E>(this, [this, live](AdBase* a, E e) {
                                        if (live()) OnAdEvent(a, e);
                                    }));
    PubSub::AddListener<VantorSDK::AdInitObject*>(
        AdSdk::MESSAGE_ADSDK_INIT,
        VantorSDK::BusListener<VantorSDK::AdInitObject*>(this, [this, live](VantorSDK::AdInitObject* init) {
            if (live()) OnInitProvider(init);
        }));
    PubSub::AddListener<int>(AdSdk::MESSAGE_ADSDK_OPEN_ADS_LOADED,
                             VantorSDK::BusListener<int>(this, [this, live](int t) {
                                 if (live()) OnOpenAdsLoaded(t);
                             }));
    PubSub::AddListener<VantorSDK::AdConfig*>(
        VantorSDK::AdConfig::AD_CONFIG_INITED,
        VantorSDK::BusListener<VantorSDK::AdConfig*>(this, [this, live](VantorSDK::AdConfig* c) {
            if (live()) OnConfigInited(c);
        }));
    GAEvent::Instance();  // the analytics client starts with its events
    VantorSDK::AdLogicManager::Get().InitAds(uiRoot.get());
}

void AdInit::Start() {
    VantorSDK::InterstitalController::Get().Init(uiRoot.get());
    NotificationSender::localize = [](const std::string& key) { return Utils::GetLocalizationValue_(key); };
    if (NotificationSender* reminder = NotificationSender::Instance()) reminder->Init();
    if (UIControl* root = UIControl::Instance) {
        // The kit is looked up at each call instead of being captured here, so a banner wish made
        // while no AdSdk exists is simply dropped.
        root->onBanner = [](bool show) {
            AdSdk* sdk = AdSdk::Instance();
            if (!sdk) return;
            if (show) {
                sdk->ShowBanner();
            } else {
                sdk->HideBanner();
            }
        };
    }
    // The pacing asks the screen root for the banner rather than calling the kit directly, so the
    // request takes the same way as the game's own. The root is looked up again at each call
    // because it may be gone by then.
    VantorSDK::InterstitalController::Get().onShowBanner = [] {
        if (UIControl::Instance) UIControl::Instance->ShowBanner();
    };
}

void AdInit::LateUpdate() {
    // Comparing a change counter keeps the frame cost to one test; the layout work runs only after
    // the banners' room has changed.
    if (engine::BannerSpace::Changes() != bannerChanges_) KeepBarsClearOfBanners();
}

void AdInit::KeepBarsClearOfBanners() {
    // The count is stored before the root is checked, so a missing root costs one attempt for each
    // change and not one for each frame.
    bannerChanges_ = engine::BannerSpace::Changes();
    engine::GameObject* root = uiRoot.get();
    if (!root) return;
    // Both bars stretch over the canvas: their rectangles lose the banners' room at the edges.
    const float bottom = engine::BannerSpace::Bottom();
    const float top = engine::BannerSpace::Top();
    for (const char* name : {"uiBottom", "uiTop"}) {
        engine::GameObject* bar = root->FindChild(name);
        auto* rect = bar ? dynamic_cast<engine::RectTransform*>(bar->transform()) : nullptr;
        if (!rect) continue;
        // With stretched bars that pivot at their middle, the height shrinks by both rooms and the
        // centre moves by half their difference. With bottom 100 and top 60 the height loses 160
        // and the centre rises 20, so the lower edge goes up 100 and the upper edge comes down 60.
        // Both values are set outright, not added, so repeated calls do not pile up, and zero
        // rooms restore the full size.
        rect->SetSizeDelta({0, -(bottom + top)});
        rect->SetAnchoredPosition({0, (bottom - top) / 2});
    }
    // The columns fit themselves above the bar's new edge.
    for (CardAnchor* column : MoveRule::Get().GetCardAnchor()) column->SetRefresh();
}

void AdInit::OnApplicationPause(bool paused) {
    AdSdk* sdk = AdSdk::Instance();
    if (!sdk) return;
    if (paused) {
        sdk->OnPause();
    } else {
        sdk->OnResume();
    }
}

void AdInit::OnConfigInited(VantorSDK::AdConfig* config) {
    // A broadcast whose configuration is not yet initialised is ignored and does not use up the
    // single network start below.
    if (!config || !config->isInit) return;
    // The developer switch forces bidding mode and replaces the provider list with the
    // "ad_provider_abid" entries whose value is "1". With a = "1" and b = "0", only a remains.
    // This runs on each initialised broadcast, ahead of the start-once check.
    if (testAdmobBiding) {
        VantorSDK::AdConfig::hasAdmobBidding = true;
        std::vector<std::string> providers;
        for (const auto& [name, value] : config->GetAdConfiguration("ad_provider_abid")) {
            if (value != "1") continue;
            EventDefine::DebugLog(EventDefine::DebugType::STAT_INFO, "AdmobBid provider" + name);
            providers.push_back(name);
        }
        config->SetProviders(std::move(providers));
    }
    // The networks' libraries start once; later broadcasts of a changed configuration change nothing.
    if (networksStarted_) return;
    networksStarted_ = true;
    if (VantorSDK::AdConfig::hasAdmobBidding) config->OnAdmobBiddingReady();
}

// Answers the kit's request for one provider. The bidding flag is read at this moment, so
// OnConfigInited must have settled it before the request comes.
void AdInit::OnInitProvider(VantorSDK::AdInitObject* init) {
    if (!init) return;
    std::unique_ptr<AdBase> adapter = MakeAdapter(init->adName, VantorSDK::AdConfig::hasAdmobBidding);
    if (!adapter) return;
    // The test device is registered before Init, and only when a hash is stored and one of the two
    // test switches is on.
    if (!testDeviceHash.empty() && (forTest || testAdmobBiding)) adapter->AddTestDevice(testDeviceHash);
    adapter->Init(init->canvasGo, init->adConfig, init->gdprConsent, init->OnAdEvent);
    // Ownership moves to the kit here, so Init has to come first: the local pointer is empty
    // afterwards. Without an AdSdk the adapter is destroyed on return.
    if (AdSdk* sdk = AdSdk::Instance()) sdk->SetAdList(std::move(adapter));
}

// Type 0 shows an interstitial and type 1 a rewarded video without a callback; other values are
// only logged.
void AdInit::OnOpenAdsLoaded(int type) {
    EventDefine::DebugLog(EventDefine::DebugType::STAT_INFO, engine::Format("open ads loaded:{0}", type));
    AdSdk* sdk = AdSdk::Instance();
    if (!sdk) return;
    if (type == 0) sdk->ShowInterstitial();
    if (type == 1) sdk->ShowRewardedVideo(nullptr);
}

void AdInit::OnAdEvent(AdBase* adapter, E event) {
    if (!adapter) return;
    const std::string name = adapter->ToString();
    EventDefine::DebugLog(EventDefine::DebugType::STAT_INFO,
                          engine::Format("ad event stat name={0};event={1}", name, AdBase::EventName(event)));
    if (const std::string flow = FlowEventOf(event); !flow.empty())
        if (GAEvent* ga = GAEvent::Instance()) ga->SendSimple(flow, name);
    if (event == E::banner_loaded)
        if (AdSdk* sdk = AdSdk::Instance()) sdk->DoShowBanner();
}

}  // namespace VantorGame
