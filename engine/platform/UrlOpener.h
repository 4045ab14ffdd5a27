// Opens addresses (store pages, links) the way the platform does.
#pragma once

#include <string>

namespace engine {

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // True when the address was handed on.
    virtual bool Open(const std::string& url) = 0;
};

}  // namespace engine
