// A source of the kit's remote values by key, with the CSV fallback file shared by every source.
#pragma once

// The fallback file lives on the asset server at "/vantor/unity_remote_config/" + the app's id +
// ".csv". Once it has loaded (isFromCDN), every lookup of every source is answered from its rows.
// FetchFromCDN may be called as often as callers like: it asks at most once at a time, and after a
// failed download waits 15 s before the next request, doubling up to 10 minutes.

#include <functional>
#include <string>
#include <vector>

#include "sdk/promo/RemoteConfigObject.h"

namespace VantorSDK {

class RemoteConfigProvider {
public:
    virtual ~RemoteConfigProvider() = default;

    bool ready = false;
    static inline bool isFromCDN = false;
    static inline std::vector<RemoteConfigObject> configs;

    virtual void Init() {}
    virtual std::string GetValue(const std::string& /*key*/) { return ""; }

    // The value of the first row with exactly this key; "" when none.
    static std::string GetValueFromCache(const std::string& key);
    static void FetchFromCDN();
    static std::string FallbackUrl();
    // Downloads of the fallback file started in this run.
    static int fallbackRequests() { return requests_; }
    // Called once the fallback file has loaded.
    static void SetLoadedListener(std::function<void()> listener) { loaded_ = std::move(listener); }
    // Forgets the fallback's rows and timers (a new run; tests).
    static void ResetShared();

    static constexpr double kFirstWait = 15;
    static constexpr double kLongestWait = 600;

private:
    static inline bool inFlight_ = false;
    static inline double nextAt_ = 0;
    static inline double wait_ = kFirstWait;
    static inline int requests_ = 0;
    static inline bool loggedUnconfigured_ = false;
    static inline std::function<void()> loaded_;
};

}  // namespace VantorSDK
