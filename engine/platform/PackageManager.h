// The installed applications, as the platform's package manager lists them.
#pragma once

#include <string>
#include <vector>

namespace engine {

class PackageManager {
public:
    virtual ~PackageManager() = default;
    virtual std::vector<std::string> InstalledPackages() = 0;
};

}  // namespace engine
