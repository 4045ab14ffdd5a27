// The desktop's package list: empty, unless a test gives it one.
#pragma once

#include <string>
#include <vector>

#include "engine/platform/PackageManager.h"

namespace engine {

class DesktopPackageManager final : public PackageManager {
public:
    std::vector<std::string> InstalledPackages() override { return packages_; }
    void SetPackages(std::vector<std::string> packages) { packages_ = std::move(packages); }

private:
    std::vector<std::string> packages_;
};

}  // namespace engine
