// One picture of a promoted app: its file name, address (then local file) and weight.
#pragma once

#include <string>

namespace VantorSDK {

struct SelfAdUnitAsset {
    std::string assetName;
    std::string assetUrl;  // download address; once loaded, the local file
    int priority = 1;
    bool isLoaded = false;
};

}  // namespace VantorSDK
