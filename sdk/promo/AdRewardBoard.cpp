/*
 * Keeps a stored list of promoted apps, each with an install or reward state, and fills it from
 * the SelfAd catalogue. Awake restores the list and subscribes to finished icon downloads.
 * InitAds, which needs SelfAd to be inited, queues the available ads; FixedUpdate then adds one
 * per call, and once the queue is empty saves the board and sets inited. Until then
 * GetAdRewardList returns nothing.
 */
#include "sdk/promo/AdRewardBoard.h"

#include <algorithm>

#include "engine/data/JsonText.h"
#include "engine/platform/Platform.h"
#include "engine/platform/ServicesConfig.h"
#include "engine/platform/UrlOpener.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/StoredRecord.h"
#include "sdk/bus/PubSub.h"
#include "sdk/promo/SelfAd.h"
#include "sdk/promo/VantorUtils.h"

namespace VantorSDK {

namespace {

// The board's store address: the app's own with this application as source and "more" as campaign.
std::string BoardUrl(const std::string& url) {
    return url + (url.find('?') == std::string::npos ? "?" : "&") +
           "utm_source=" + engine::ServicesConfig::Current().appId + "&utm_campaign=more";
}

}  // namespace

void AdRewardBoard::Awake() {
    const std::string text = engine::PlayerPrefs::Instance().GetString(kSaveKey, "");
    if (!text.empty()) {
        std::string why;
        const auto doc = engine::JsonText::Parse(text, &why);
        std::vector<AdRewardSave> list;
        // Parsing fills a local list, so a failure on either branch leaves adRewardSave untouched
        // and the board is built later by InitAds.
        if (!doc) {
            VantorUtils::LogWarning("AdRewardBoard load data exp: " + why);
        } else if (!engine::FromJsonValue(*doc, list)) {
            VantorUtils::LogWarning("AdRewardBoard load data exp: the stored board is not a list");
        } else {
            adRewardSave = std::move(list);
            VantorUtils::GetAllPackages();
            MarkInstalled();
            Save();
        }
    }
    // PubSub cannot remove a single listener, so the callback may outlive this board. It checks
    // the weak flag before using this: an expired pointer or a false value ends it.
    std::weak_ptr<bool> alive = alive_;
    PubSub::AddListener<const SelfAdIconData*>(
        SelfAd::AD_ICON_DOWNLOAD_COMPLETED,
        BusListener<const SelfAdIconData*>(this, [this, alive](const SelfAdIconData* icon) {
            if (auto a = alive.lock(); !a || !*a || !icon || icon->id.empty()) return;
            if (AdRewardSave* entry = Find(icon->id)) {
                entry->icon = icon->iconUrl;
                Save();
            }
        }));
}

void AdRewardBoard::OnDestroy() {
    *alive_ = false;
    engine::Singleton<AdRewardBoard>::OnDestroy();
}

AdRewardSave* AdRewardBoard::Find(const std::string& appId) {
    // The result points into the vector, so edits change the board itself, and adding an entry may
    // invalidate it.
    if (!adRewardSave) return nullptr;
    const auto it = std::find_if(adRewardSave->begin(), adRewardSave->end(),
                                 [&](const AdRewardSave& e) { return e.appId == appId; });
    return it == adRewardSave->end() ? nullptr : &*it;
}

// Only entries not yet installed move forward; a rewarded entry keeps its state, and an
// uninstalled app is not set back.
void AdRewardBoard::MarkInstalled() {
    if (!adRewardSave) return;
    for (AdRewardSave& entry : *adRewardSave)
        if (entry.state == AdRewardSave::APP_STATE_NOT_INTALL && VantorUtils::IsPackageInstalled(entry.appId))
            entry.state = AdRewardSave::APP_STATE_INSTALLED;
}

void AdRewardBoard::InitAds() {
    SelfAd* store = SelfAd::Instance();
    if (!store || !store->inited) return;
    if (!adRewardSave) adRewardSave.emplace();
    // Recorded once for the whole pass, because the board stops being empty after the first
    // AddApp.
    startedEmpty_ = adRewardSave->empty();
    pending_ = store->GetAvailableInstallAds();
    std::reverse(pending_.begin(), pending_.end());  // taken from the back, in catalogue order
    VantorUtils::GetAllPackages();
    VantorUtils::Log("InitAds allAds: " + std::to_string(pending_.size()));
    initing_ = true;
}

void AdRewardBoard::FixedUpdate() {
    if (!initing_) return;
    // With three queued ads, three calls add one each and the fourth saves and sets inited.
    if (!pending_.empty()) {
        AddApp(pending_.back());
        pending_.pop_back();
        return;
    }
    initing_ = false;
    Save();
    inited = true;
}

void AdRewardBoard::AddApp(const SelfAdUnitData& app) {
    SelfAd* store = SelfAd::Instance();
    const SelfAdIconData* icon = store ? store->GetRandomIcon(app.id, false) : nullptr;
    const std::string iconPath = icon ? icon->iconUrl : "";
    if (!startedEmpty_) {
        // A known app keeps its state, title and address; only its icon is renewed, to an empty
        // path when no icon is found.
        if (AdRewardSave* entry = Find(app.id)) {
            entry->icon = iconPath;
            return;
        }
    }
    AdRewardSave entry;
    entry.appId = app.id;
    entry.state = VantorUtils::IsPackageInstalled(app.id) ? AdRewardSave::APP_STATE_INSTALLED
                                                          : AdRewardSave::APP_STATE_NOT_INTALL;
    entry.title = app.title;
    entry.desc = app.desc;
    entry.url = BoardUrl(app.url);
    entry.icon = iconPath;
    entry.reward = app.reward;
    // A new board follows catalogue order. On an existing one each newcomer goes to the front, so
    // adding X then Y to [A] gives [Y, X, A].
    if (startedEmpty_)
        adRewardSave->push_back(std::move(entry));
    else
        adRewardSave->insert(adRewardSave->begin(), std::move(entry));
}

void AdRewardBoard::RefreshAllState() {
    VantorUtils::GetAllPackages();
    MarkInstalled();
    Save();
}

// Rewarded entries are left out, and the rest are copies, so changing them does not affect the
// board.
std::vector<AdRewardSave> AdRewardBoard::GetAdRewardList() const {
    const SelfAd* store = SelfAd::Instance();
    if (!inited || !adRewardSave || !store || !store->inited) return {};
    std::vector<AdRewardSave> list;
    for (const AdRewardSave& entry : *adRewardSave)
        if (entry.state == AdRewardSave::APP_STATE_NOT_INTALL || entry.state == AdRewardSave::APP_STATE_INSTALLED)
            list.push_back(entry);
    return list;
}

void AdRewardBoard::SetRewardGot(const std::string& appId) {
    if (AdRewardSave* entry = Find(appId)) {
        entry->state = AdRewardSave::APP_STATE_REWARED;
        Save();
    }
}

void AdRewardBoard::OpenMarket(const std::string& appId, const std::string& url) {
    // rfind from position 0 can match only at the start, making this a case-sensitive prefix test.
    if (url.rfind("market:", 0) != 0 && url.rfind("https:", 0) != 0) {
        VantorUtils::LogWarning("AdRewardBoard OpenMarket refused an address that is not market: or https: for " +
                                appId);
        return;
    }
    VantorUtils::Log("AdRewardBoard OpenMarket " + appId);
    engine::Platform::Urls().Open(url);
}

void AdRewardBoard::Save() {
    // An unset board writes nothing, so the stored record stays as it is.
    if (adRewardSave) engine::StoredRecord::Save(kSaveKey, *adRewardSave);
}

}  // namespace VantorSDK
