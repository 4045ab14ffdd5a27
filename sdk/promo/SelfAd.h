// The self-promotion catalogue: the maker's other apps with their icons and pictures, and the choice among them.
#pragma once

// Init takes the catalogue's address and the icon and picture prefixes (defaults on the content
// server; with no content server configured, the sample catalogue shipped in the resources under
// "SelfAd/", whose files are used in place). The catalogue is read field by field: an entry that
// is not of the expected form is skipped with a log line, never thrown on. Names of icons and
// pictures must be single path segments; they are percent-encoded into their addresses. Store
// addresses must be "market:" or "https:".
//
// Pictures (icons and apps' pictures alike) come from the downloader's cache or are downloaded
// once. A picture counts as loaded only when its file is at most kMaxPictureBytes, starts as a PNG
// or a JPEG, and its header says at most engine::ImageHeader::kMaxPixels; a file that fails is
// deleted, and one that was in the cache is fetched again once.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Singleton.h"
#include "sdk/promo/SelfAdIconData.h"
#include "sdk/promo/SelfAdUnit.h"
#include "sdk/promo/SelfAdUnitData.h"

namespace engine {
class Random;
}

namespace VantorSDK {

class SelfAd : public engine::Singleton<SelfAd> {
public:
    static constexpr const char* kConfPath = "/remote_config/conf/normal.conf";
    static constexpr const char* kIconPath = "/remote_config/icon/";
    static constexpr const char* kPicPath = "/remote_config/pic/";
    static constexpr const char* kSampleFolder = "SelfAd";
    static constexpr const char* AD_ICON_DOWNLOAD_COMPLETED = "AD_ICON_DOWNLOAD_COMPLETED";
    static constexpr const char* SELF_AD_ICON_SHOW = "selfAdIconShow";
    static constexpr int64_t kMaxPictureBytes = 4 << 20;

    std::vector<SelfAdIconData> selfAdIconList;
    std::vector<SelfAdUnitData> selfAdUnitList;
    bool inited = false;
    bool landscapeBuild = false;  // the build's orientation picks the apps' landscape pictures
    std::string mConfUrl, mIconUrl, mPicUrl;

    // Stores the addresses (defaults for empty ones) and fetches the catalogue.
    void Init(const std::string& confUrl, const std::string& iconUrl, const std::string& picUrl);
    // Reads a catalogue text and starts fetching its pictures; false when it is no catalogue.
    bool ParseCatalogue(const std::string& text);

    bool IsShowAd() const;
    // A loaded icon by weight (of appId's app when not empty); with needAdUnit an icon bound to an
    // app qualifies only while that app has a loaded picture. nullptr when none qualifies.
    const SelfAdIconData* GetRandomIcon(const std::string& appId, bool needAdUnit);
    std::optional<SelfAdUnit> GetAvaiableAd(const SelfAdIconData& icon, bool portrait);
    std::optional<SelfAdUnit> GetAvaiableAd(const std::string& place, bool portrait);
    const SelfAdUnitData* GetRandomAdUnit(const std::vector<SelfAdUnitData>& list);
    const SelfAdUnitData* GetAdUnitByBundleId(const std::string& id, const std::vector<SelfAdUnitData>& list) const;
    std::vector<SelfAdUnitData> GetAvailableInstallAds() const { return selfAdUnitList; }

    // Why the picture file cannot be shown, or "" when it can.
    static std::string CheckPicture(const std::string& path);
    // The source of the choices (the program's unless a test sets one; not owned).
    static inline engine::Random* random = nullptr;

private:
    enum class Kind { Icon, Picture };
    void Fetch(Kind kind, size_t owner, size_t asset, bool again);
    void Loaded(Kind kind, size_t owner, size_t asset, const std::string& path, bool downloaded);
    bool Sample() const { return sample_; }
    std::string Address(const std::string& prefix, const std::string& name) const;
    engine::Random& Rng() const;

    bool sample_ = false;
    int generation_ = 0;  // a new catalogue drops the fetches of an older one
};

}  // namespace VantorSDK
