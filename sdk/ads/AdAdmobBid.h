// The first ad network's adapter under the provider name "admobbid" (its bidding mode): it reads that name's keys.
#pragma once

#include "sdk/ads/AdAdmob.h"

namespace VantorSDK {

class AdAdmobBid : public AdAdmob {
public:
    std::string ToString() const override { return "admobbid"; }
};

}  // namespace VantorSDK
