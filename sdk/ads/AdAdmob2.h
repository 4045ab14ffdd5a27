// The first ad network's adapter under the provider name "admob2" (a second account): it reads that name's keys.
#pragma once

#include "sdk/ads/AdAdmob.h"

namespace VantorSDK {

class AdAdmob2 : public AdAdmob {
public:
    std::string ToString() const override { return "admob2"; }
};

}  // namespace VantorSDK
