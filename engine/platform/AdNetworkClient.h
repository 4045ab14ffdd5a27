// One ad network's client library as the kit's adapters call it: start, load, show and hear back.
#pragma once

// The three networks the kit mediates are served through this one shape: each adapter needs the
// same calls (initialise with the application key, per format create/load/show/is-loaded/destroy,
// mute, a test device) and hears the same reports. The reports may come on any thread, as the
// real libraries' do: a listener must only hand them on (engine::MainThreadQueue).
//
// Every Load gets a request number; reports name the request they belong to, so a late report of
// an older request can be told from the current one. On the desktop every provider is served by
// the house network (HouseAdNetwork); another platform installs its own factory.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {

enum class AdFormat { Banner = 0, Interstitial = 1, Rewarded = 2 };

struct AdRequest {
    std::string unitId;
    bool nonPersonalised = true;  // "npa" = 1
    bool testMode = false;
};

// Each member may be called on any thread; an empty one is not called.
struct AdNetworkListener {
    std::function<void(bool ok, const std::string& message)> initialized;
    std::function<void(AdFormat, uint64_t request)> loaded;
    std::function<void(AdFormat, uint64_t request, const std::string& message)> loadFailed;
    std::function<void(AdFormat, uint64_t request)> opened;
    std::function<void(AdFormat, uint64_t request, const std::string& message)> showFailed;
    std::function<void(uint64_t request)> rewarded;
    // completed: a rewarded video was watched to its end (false when closed early or skipped).
    std::function<void(AdFormat, uint64_t request, bool completed)> closed;
};

class AdNetworkClient {
public:
    enum class BannerPlace { Bottom, Top };

    virtual ~AdNetworkClient() = default;

    virtual bool IsSupported() const = 0;
    virtual bool IsInitialized() const = 0;
    virtual void Initialize(const std::string& appKey, AdNetworkListener listener) = 0;
    // Starts loading one advertisement of the format (replacing one not yet shown); 0 when refused.
    virtual uint64_t Load(AdFormat format, const AdRequest& request) = 0;
    virtual bool IsLoaded(AdFormat format) const = 0;
    // Shows the loaded advertisement; false (and nothing reported) when none is loaded.
    virtual bool Show(AdFormat format) = 0;
    virtual void SetBannerPlace(BannerPlace place) = 0;
    virtual void HideBanner() = 0;
    virtual void Destroy(AdFormat format) = 0;
    virtual void SetMuted(bool muted) = 0;
    virtual void AddTestDevice(const std::string& id) = 0;

    using Factory = std::function<std::unique_ptr<AdNetworkClient>(const std::string& provider)>;
    // The client for a provider ("admob", "fb", "u3d", ...): the installed factory's, else the
    // house network's.
    static std::unique_ptr<AdNetworkClient> Open(const std::string& provider);
    static void InstallFactory(Factory factory);
};

}  // namespace engine
