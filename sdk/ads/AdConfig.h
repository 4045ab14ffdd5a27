// The kit's advertising configuration: providers, switches, pacing numbers and the option groups.
#pragma once

// Every value comes from the remote configuration (one provider for the whole run, made by the
// first Init) as a string; structured values are "key=value" pairs separated by ";" (ParserParams).
// Init re-reads every field; "ad_config_inited" is broadcast on the kit bus with a pointer to this
// configuration when a value it reads changed since the last broadcast or the configuration has
// just become ready, so listeners see each change once (they must still accept repeated calls,
// also while isInit is false):
//     VantorSDK::PubSub::Broadcast<VantorSDK::AdConfig*>(AdConfig::AD_CONFIG_INITED, config);
// Remote values are outside input: the pacing numbers and the game options are clamped to sane
// ranges, and addresses in "own_opts" and "redirect_url" must pass the HTTP policy's host rule.
// Changed values are logged once, with unit ids and keys shown only as their length.

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace VantorSDK {

class RemoteConfigProvider;

class AdConfig {
public:
    using Params = std::vector<std::pair<std::string, std::string>>;

    static constexpr const char* AD_CONFIG_INITED = "ad_config_inited";
    static inline bool hasAdmobBidding = false;
    static inline bool admobBiddingReady = false;

    AdConfig();
    ~AdConfig();
    AdConfig(const AdConfig&) = delete;
    AdConfig& operator=(const AdConfig&) = delete;

    bool isInit = false;
    // Values set here win over the remote ones (tests, and a game's local switches).
    std::map<std::string, std::string> remoteValues;

    // Uses this source instead of the remote settings one (before the first Init; owned).
    void SetProvider(std::unique_ptr<RemoteConfigProvider> provider);
    RemoteConfigProvider* remoteConfig() const { return remoteConfig_.get(); }

    void Init();
    void SetDefaultValue();
    void ParseProvider();
    void ParseAdOpts();
    void OnAdmobBiddingReady() { admobBiddingReady = true; }

    // The raw text of a remote key; "" when unknown.
    std::string GetValue(const std::string& key) const;
    static Params ParserParams(const std::string& value);
    Params GetAdConfiguration(const std::string& key) const { return ParserParams(GetValue(key)); }

    Params GetBannerOpts() const { return GetAdConfiguration(hasAdmobBidding ? "banner_opts_abid" : "banner_opts"); }
    Params GetInterstitialOpts() const { return GetAdConfiguration(hasAdmobBidding ? "full_opts_abid" : "full_opts"); }
    Params GetVideoOpts() const { return GetAdConfiguration(hasAdmobBidding ? "video_opts_abid" : "video_opts"); }
    Params GetBiddingOpts() const { return GetAdConfiguration("bidding_opts"); }
    Params GetOwnOpts() const;
    Params GetFBShareOpts() const { return GetAdConfiguration("fb_share"); }
    Params GetNotification() const { return GetAdConfiguration("notification"); }
    Params GetAppOpts() const;
    Params GetGameOpts() const;
    Params GetIpFilterOpts() const { return GetAdConfiguration("ip_filter"); }

    const std::vector<std::string>& providers() const { return providers_; }
    bool showBanner() const { return showBanner_; }
    bool showInterstitial() const { return showInterstitial_; }
    bool showRewardedVideo() const { return showRewardedVideo_; }
    int showInterval() const { return showInterval_; }
    int showVideoTimes() const { return showVideoTimes_; }
    int menuVideoInterval() const { return menuVideoInterval_; }
    int resumeVideo() const { return resumeVideo_; }
    int delay() const { return delay_; }
    // The game's test switch for bidding replaces the provider list.
    void SetProviders(std::vector<std::string> list) { providers_ = std::move(list); }
    // Broadcasts made so far (tests check that an unchanged configuration stays quiet).
    int broadcasts() const { return broadcasts_; }

    // One sub-key of a group: its first (or last) occurrence, or fallback when absent (or, for
    // FindInt, unparsable). Defaults of the catalogue are in AdKeys.
    static std::string FindValue(const Params& params, const std::string& key, const std::string& fallback = "",
                                 bool last = false);
    static int FindInt(const Params& params, const std::string& key, int fallback, bool last = false);

    // A value for a log line: unit ids and keys show their length only.
    static std::string Redacted(const std::string& key, const std::string& value);

private:
    std::string Snapshot() const;

    std::unique_ptr<RemoteConfigProvider> remoteConfig_;
    std::vector<std::string> providers_;
    bool showBanner_ = false;
    bool showInterstitial_ = false;
    bool showRewardedVideo_ = false;
    int showInterval_ = 0;
    int showVideoTimes_ = 0;
    int menuVideoInterval_ = 0;
    int resumeVideo_ = 0;
    int delay_ = 0;
    std::string lastSnapshot_;
    bool wasInit_ = false;
    std::map<std::string, std::string> loggedValues_;
    int broadcasts_ = 0;
};

}  // namespace VantorSDK
