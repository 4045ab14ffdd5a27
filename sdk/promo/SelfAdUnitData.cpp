#include "sdk/promo/SelfAdUnitData.h"

#include <algorithm>

#include "engine/net/HttpPolicy.h"
#include "sdk/promo/VantorUtils.h"

namespace VantorSDK {

bool SelfAdUnitData::IsLoaded() const {
    return std::any_of(assetsPortrait.begin(), assetsPortrait.end(), [](const auto& a) { return a.isLoaded; });
}

std::string SelfAdUnitData::StoreUrl(const std::string& url, const std::string& appId, const std::string& picture,
                                     const std::string& place) {
    const std::string referrer = "utm_source=" + appId + "&utm_campaign=" + picture + "," + place;
    return url + (url.find('?') == std::string::npos ? "?" : "&") + "referrer=" + engine::HttpPolicy::Escape(referrer);
}

std::optional<SelfAdUnit> SelfAdUnitData::GetAdAsset(const std::string& place, const std::string& appId,
                                                     engine::Random& random) const {
    std::vector<int64_t> weights;
    for (const auto& a : assetsPortrait) weights.push_back(a.isLoaded ? a.priority : 0);
    const int chosen = VantorUtils::WeightedChoice(weights, random);
    if (chosen < 0) return std::nullopt;
    const SelfAdUnitAsset& asset = assetsPortrait[static_cast<size_t>(chosen)];
    return SelfAdUnit{asset.assetName, StoreUrl(url, appId, asset.assetName, place), asset.assetUrl};
}

}  // namespace VantorSDK
