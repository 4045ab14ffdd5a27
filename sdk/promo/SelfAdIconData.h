// One promotion icon of the catalogue: its file name, address (then local file), weight and app.
#pragma once

#include <string>

namespace VantorSDK {

struct SelfAdIconData {
    std::string icon;     // file name
    std::string iconUrl;  // download address; once loaded, the local file
    int priority = 1;
    std::string id;  // the app it advertises, or "" for any
    bool isLoaded = false;
};

}  // namespace VantorSDK
