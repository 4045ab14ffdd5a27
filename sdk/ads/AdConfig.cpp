/*
 * Turns remote strings into advertising settings and announces when they change. Init resets the
 * fields, picks the provider list and pacing numbers out of the raw values, logs what differs and
 * compares a snapshot with the last broadcast one. Raw values pass through GetValue, where local
 * overrides win, and groups are split by ParserParams. The option getters parse afresh on every
 * call, while the plain fields wait for the next Init.
 */
#include "sdk/ads/AdConfig.h"

#include <algorithm>
#include <limits>

#include "engine/platform/ServicesConfig.h"
#include "sdk/ads/AdKeys.h"
#include "sdk/bus/PubSub.h"
#include "sdk/promo/RemoteSettingsConfig.h"
#include "sdk/promo/VantorUtils.h"

namespace VantorSDK {

namespace {

int Clamp(const std::string& what, int value, int low, int high) {
    const int out = std::clamp(value, low, high);
    if (out != value)
        VantorUtils::LogWarning("AdConfig " + what + " = " + std::to_string(value) + " is out of range; " +
                                std::to_string(out) + " is used");
    return out;
}

// Matches a name that ends in "_ids" or contains lower-case "key" anywhere, so "admob_ids" and
// "app_key" both count.
bool IsSecretKey(const std::string& key) {
    auto ends = [&](const char* s) {
        const std::string t(s);
        return key.size() >= t.size() && key.compare(key.size() - t.size(), t.size(), t) == 0;
    };
    return ends("_ids") || key.find("key") != std::string::npos;
}

// Keeps the pairs whose address passes the HTTP policy; names are the sub-keys holding addresses.
AdConfig::Params FilterAddresses(AdConfig::Params params, std::initializer_list<const char*> names) {
    const engine::HttpPolicy policy = engine::ServicesConfig::Policy(engine::ServicesConfig::Current());
    std::erase_if(params, [&](const auto& pair) {
        // An empty address is kept, since there is no host to check.
        if (pair.second.empty()) return false;
        if (std::none_of(names.begin(), names.end(), [&](const char* n) { return pair.first == n; })) return false;
        std::string why;
        if (policy.Allows(pair.second, &why)) return false;
        VantorUtils::LogWarning("AdConfig " + pair.first + " refused (" + why +
                                "): " + engine::HttpPolicy::Redact(pair.second));
        return true;
    });
    return params;
}

}  // namespace

// Defined here because the header only forward-declares RemoteConfigProvider, and destroying the
// unique_ptr needs the full type.
AdConfig::AdConfig() = default;
AdConfig::~AdConfig() = default;

// Init() initialises only the source it creates itself, so one handed over here must already be
// usable.
void AdConfig::SetProvider(std::unique_ptr<RemoteConfigProvider> provider) { remoteConfig_ = std::move(provider); }

std::string AdConfig::GetValue(const std::string& key) const {
    if (auto it = remoteValues.find(key); it != remoteValues.end()) return it->second;
    return remoteConfig_ ? remoteConfig_->GetValue(key) : std::string();
}

// Splits at ";" and keeps only pieces with exactly one "=". "a=1;b;c=2=3;d=" gives a=1 and d with
// an empty value: b has no "=", c has two. Order and duplicates are kept, and an address with "="
// in its query is dropped together with its key.
AdConfig::Params AdConfig::ParserParams(const std::string& value) {
    Params out;
    if (value.empty()) return out;
    std::size_t start = 0;
    while (start <= value.size()) {
        std::size_t end = value.find(';', start);
        if (end == std::string::npos) end = value.size();
        const std::string_view piece(value.data() + start, end - start);
        const std::size_t eq = piece.find('=');
        if (eq != std::string_view::npos && piece.find('=', eq + 1) == std::string_view::npos)
            out.emplace_back(std::string(piece.substr(0, eq)), std::string(piece.substr(eq + 1)));
        start = end + 1;
    }
    return out;
}

// "app_key=abcd;x=1" becomes "app_key=(4 characters);x=1", while a secret group name hides the
// whole value. The text is rebuilt from the parsed pairs, so pieces that ParserParams drops are
// missing from it.
std::string AdConfig::Redacted(const std::string& key, const std::string& value) {
    if (IsSecretKey(key)) return "(" + std::to_string(value.size()) + " characters)";
    Params pairs = ParserParams(value);
    if (pairs.empty()) return value;
    std::string out;
    for (const auto& [k, v] : pairs) {
        if (!out.empty()) out += ';';
        out += k + "=" + (IsSecretKey(k) ? "(" + std::to_string(v.size()) + " characters)" : v);
    }
    return out;
}

// The provider list and hasAdmobBidding are not reset: they keep earlier values until a remote
// value replaces them.
void AdConfig::SetDefaultValue() {
    showBanner_ = showInterstitial_ = showRewardedVideo_ = false;
    showInterval_ = showVideoTimes_ = menuVideoInterval_ = resumeVideo_ = delay_ = 0;
    isInit = false;
}

void AdConfig::Init() {
    SetDefaultValue();
    if (!remoteConfig_) {
        remoteConfig_ = std::make_unique<RemoteSettingsConfig>();
        remoteConfig_->Init();
    }
    // Bidding is read first because ParseProvider chooses its key by this flag.
    for (const auto& [key, value] : GetBiddingOpts())
        if (key == "admob") hasAdmobBidding = value == "1";
    ParseProvider();
    ParseAdOpts();

    for (const char* key : AdKeys::ALL) {
        const std::string value = GetValue(key);
        auto [it, fresh] = loggedValues_.try_emplace(key, value);
        if (!fresh && it->second == value) continue;
        it->second = value;
        if (!value.empty() || !fresh) VantorUtils::Log("AdConfig " + std::string(key) + " = " + Redacted(key, value));
    }
    const std::string snapshot = Snapshot();
    const bool becameReady = isInit && !wasInit_;
    wasInit_ = isInit;
    // lastSnapshot_ starts empty and a snapshot never is, so the first Init broadcasts even with
    // no values.
    if (snapshot == lastSnapshot_ && !becameReady) return;
    // Stored before the broadcast, so a listener that calls Init again with unchanged values does
    // not set off another one.
    lastSnapshot_ = snapshot;
    ++broadcasts_;
    PubSub::Broadcast<AdConfig*>(AD_CONFIG_INITED, this);
}

// A non-empty value makes the configuration ready even if no provider in it is "1". An empty one
// changes nothing, so after SetDefaultValue isInit stays false and the old list remains.
void AdConfig::ParseProvider() {
    const std::string value = GetValue(hasAdmobBidding ? "ad_provider_abid" : "ad_provider");
    if (value.empty()) return;
    // Init runs again whenever the remote values change, so the list is rebuilt, not appended to.
    providers_.clear();
    for (const auto& [name, on] : ParserParams(value))
        if (on == "1") providers_.push_back(name);
    isInit = true;
}

// Absent sub-keys keep the zeros from SetDefaultValue, and of duplicates the last wins. For
// "times", a missing entry gives 0, "abc" gives 3 and "5000" is clamped to 1000.
void AdConfig::ParseAdOpts() {
    for (const auto& [key, value] : GetAdConfiguration("ad_opts")) {
        if (key == "banner_on")
            showBanner_ = value == "1";
        else if (key == "full_on")
            showInterstitial_ = value == "1";
        else if (key == "rewardedvideo_on")
            showRewardedVideo_ = value == "1";
    }
    for (const auto& [key, value] : GetAdConfiguration("full_opts_extra")) {
        if (key == "times")
            showInterval_ = Clamp("times", VantorUtils::ParserInt(value, AdKeys::TIMES_UNPARSABLE), 0, 1000);
        else if (key == "video_cap")
            showVideoTimes_ = Clamp("video_cap", VantorUtils::ParserInt(value, AdKeys::VIDEO_CAP_UNPARSABLE), 0, 10000);
        else if (key == "video_menu")
            menuVideoInterval_ =
                Clamp("video_menu", VantorUtils::ParserInt(value, AdKeys::VIDEO_MENU_UNPARSABLE), 0, 10080);
        else if (key == "delay")
            delay_ = Clamp("delay", VantorUtils::ParserInt(value, 0), 0, 60);
        else if (key == "rewardedvideo")
            resumeVideo_ = Clamp("rewardedvideo", VantorUtils::ParserInt(value, 0), 0, 1000);
    }
}

std::string AdConfig::FindValue(const Params& params, const std::string& key, const std::string& fallback, bool last) {
    const std::string* found = nullptr;
    for (const auto& [k, v] : params)
        if (k == key) {
            found = &v;
            if (!last) break;
        }
    return found ? *found : fallback;
}

int AdConfig::FindInt(const Params& params, const std::string& key, int fallback, bool last) {
    return VantorUtils::ParserInt(FindValue(params, key, "", last), fallback);
}

AdConfig::Params AdConfig::GetOwnOpts() const {
    return FilterAddresses(GetAdConfiguration("own_opts"), {"conf", "icon_url", "pic_url"});
}

AdConfig::Params AdConfig::GetAppOpts() const {
    return FilterAddresses(GetAdConfiguration("app_opts"), {"redirect_url"});
}

AdConfig::Params AdConfig::GetGameOpts() const {
    Params params = GetAdConfiguration("in_game_opts");
    for (auto& [key, value] : params) {
        int low = 0, high = 0;
        if (key == "success_dp" || key == "fail_dp") {
            low = -1000;
            high = 1000;
        } else if (key == "novice") {
            low = 0;
            high = 1000;
        } else {
            continue;
        }
        // INT_MIN marks unparsable text, as it lies outside both ranges. "novice=-5" becomes "0",
        // while "novice=abc" keeps its text.
        constexpr int kUnparsable = std::numeric_limits<int>::min();
        const int parsed = VantorUtils::ParserInt(value, kUnparsable);
        if (parsed == kUnparsable) continue;  // the game keeps its own default
        value = std::to_string(Clamp(key, parsed, low, high));
    }
    return params;
}

// Covers the raw text of the catalogue keys as well as the parsed fields, so a change in a group
// that has no field here, such as "fb_share", also causes a broadcast.
std::string AdConfig::Snapshot() const {
    std::string s = isInit ? "1" : "0";
    for (const auto& p : providers_) s += "," + p;
    s += "|" + std::to_string(showBanner_) + std::to_string(showInterstitial_) + std::to_string(showRewardedVideo_);
    for (int n : {showInterval_, showVideoTimes_, menuVideoInterval_, resumeVideo_, delay_})
        s += "|" + std::to_string(n);
    for (const char* key : AdKeys::ALL) s += "|" + GetValue(key);
    return s;
}

}  // namespace VantorSDK
