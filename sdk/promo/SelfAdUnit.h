// What a self-promotion dialog shows: a picture's name, its local file and the store address to open.
#pragma once

#include <string>

namespace VantorSDK {

struct SelfAdUnit {
    std::string assetName;
    std::string url;      // store address with the referrer
    std::string texture;  // local picture file
};

}  // namespace VantorSDK
