// One promoted app of the catalogue: its store address, weight, texts and pictures.
#pragma once

// The store address is "market:" or "https:" (others are refused when the catalogue is read); the
// referrer joins it with "&", or with "?" when the address has no query yet.

#include <optional>
#include <string>
#include <vector>

#include "sdk/promo/SelfAdUnit.h"
#include "sdk/promo/SelfAdUnitAsset.h"

namespace engine {
class Random;
}

namespace VantorSDK {

class SelfAdUnitData {
public:
    std::vector<SelfAdUnitAsset> assetsPortrait;  // the pictures of the build's orientation
    std::string url;
    int priority = 0;
    std::string id;
    std::string title;
    std::string desc;
    int reward = 0;

    bool IsLoaded() const;
    // A loaded picture by weight, with the store address carrying the referrer of `place`.
    std::optional<SelfAdUnit> GetAdAsset(const std::string& place, const std::string& appId,
                                         engine::Random& random) const;
    // url + "&referrer=" (or "?referrer=") + the encoded "utm_source=<appId>&utm_campaign=<name>,<place>".
    static std::string StoreUrl(const std::string& url, const std::string& appId, const std::string& picture,
                                const std::string& place);
};

}  // namespace VantorSDK
