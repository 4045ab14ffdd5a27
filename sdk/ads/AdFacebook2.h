// The second ad network's adapter under the provider name "fb2" (a second account): it reads that name's keys.
#pragma once

#include "sdk/ads/AdFacebook.h"

namespace VantorSDK {

class AdFacebook2 : public AdFacebook {
public:
    std::string ToString() const override { return "fb2"; }
};

}  // namespace VantorSDK
