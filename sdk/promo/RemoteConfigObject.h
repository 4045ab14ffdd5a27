// One row of the remote configuration's CSV file: a key and its value, with three columns unused.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace VantorSDK {

class RemoteConfigObject {
public:
    std::string key;
    std::string type;
    std::string value;
    std::string segment;
    std::string priority;

    // The members the CSV reader can fill, by name.
    static const std::vector<std::pair<const char*, std::string RemoteConfigObject::*>>& Fields() {
        static const std::vector<std::pair<const char*, std::string RemoteConfigObject::*>> fields = {
            {"key", &RemoteConfigObject::key},
            {"type", &RemoteConfigObject::type},
            {"value", &RemoteConfigObject::value},
            {"segment", &RemoteConfigObject::segment},
            {"priority", &RemoteConfigObject::priority}};
        return fields;
    }
};

}  // namespace VantorSDK
