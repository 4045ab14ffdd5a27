// The catalogue of the kit's remote keys and the defaults of the sub-keys that have one.
#pragma once

// Every remote value is a string; groups are "key=value" pairs read with AdConfig::ParserParams.
// Per-network groups are named by the provider: name + "_ids" holds name + "_b", "_f", "_v" (unit
// ids) and "app_key"; "banner_opts" holds name + "_b" priorities, "full_opts" name + "_f",
// "video_opts" name + "_v" (0 when unparsable: that network shows none of that kind).

namespace VantorSDK {

struct AdKeys {
    static constexpr const char* BIDDING_OPTS = "bidding_opts";  // "admob": "1" = bidding mode
    static constexpr const char* AD_PROVIDER = "ad_provider";    // name: "1" = use, in this order
    static constexpr const char* AD_PROVIDER_ABID = "ad_provider_abid";
    static constexpr const char* AD_OPTS = "ad_opts";                  // "banner_on", "full_on", "rewardedvideo_on"
    static constexpr const char* FULL_OPTS_EXTRA = "full_opts_extra";  // "times", "video_cap", "video_menu", ...
    static constexpr const char* BANNER_OPTS = "banner_opts";
    static constexpr const char* BANNER_OPTS_ABID = "banner_opts_abid";
    static constexpr const char* FULL_OPTS = "full_opts";
    static constexpr const char* FULL_OPTS_ABID = "full_opts_abid";
    static constexpr const char* VIDEO_OPTS = "video_opts";
    static constexpr const char* VIDEO_OPTS_ABID = "video_opts_abid";
    static constexpr const char* APP_OPTS = "app_opts";
    static constexpr const char* IN_GAME_OPTS = "in_game_opts";  // "success_dp", "fail_dp", "novice"
    static constexpr const char* IP_FILTER = "ip_filter";        // "exe", "check"
    static constexpr const char* NOTIFICATION = "notification";  // "exe", "timespan" (hours, comma-separated)
    static constexpr const char* FB_SHARE = "fb_share";          // "url"
    static constexpr const char* OWN_OPTS = "own_opts";          // "conf", "icon_url", "pic_url"

    static constexpr const char* ALL[] = {
        BIDDING_OPTS,     AD_PROVIDER, AD_PROVIDER_ABID, AD_OPTS,    FULL_OPTS_EXTRA, BANNER_OPTS,
        BANNER_OPTS_ABID, FULL_OPTS,   FULL_OPTS_ABID,   VIDEO_OPTS, VIDEO_OPTS_ABID, APP_OPTS,
        IN_GAME_OPTS,     IP_FILTER,   NOTIFICATION,     FB_SHARE,   OWN_OPTS};

    // "full_opts_extra": the values a present but unparsable sub-key takes (an absent one gives 0).
    static constexpr int TIMES_UNPARSABLE = 3;
    static constexpr int VIDEO_CAP_UNPARSABLE = 100;
    static constexpr int VIDEO_MENU_UNPARSABLE = 10;

    // "app_opts" defaults.
    static constexpr int SWITCH_MENU_DEFAULT = 1;
    static constexpr int AD_AFTER_RATE_DEFAULT = 0;
    static constexpr int RATE_POP_DEFAULT = 0;
    static constexpr int FORCE_REDIRECT_DEFAULT = 0;
    static constexpr int AD_LOADING_DEFAULT = 1;  // seconds
    // "ip_filter" / "exe": on unless the value says otherwise.
    static constexpr bool IP_FILTER_EXE_DEFAULT = true;
};

}  // namespace VantorSDK
