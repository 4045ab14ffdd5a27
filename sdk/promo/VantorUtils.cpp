#include "sdk/promo/VantorUtils.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>

#include <spdlog/spdlog.h>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/net/Md5.h"
#include "engine/platform/PackageManager.h"
#include "engine/platform/Platform.h"
#include "engine/storage/DataFolder.h"

namespace VantorSDK {

namespace fs = std::filesystem;

namespace {
std::vector<std::string>& Packages() {
    static std::vector<std::string> list;
    return list;
}

// True when path (made absolute) lies inside root, after resolving the parts that exist.
bool Inside(const fs::path& root, const fs::path& path) {
    std::error_code ec;
    const fs::path r = fs::weakly_canonical(root, ec);
    if (ec) return false;
    const fs::path p = fs::weakly_canonical(path, ec);
    if (ec) return false;
    auto ri = r.begin(), pi = p.begin();
    // Whole path elements are compared, so /data2 does not pass as part of /data. The root itself
    // gives false, because something must remain after its last element.
    for (; ri != r.end(); ++ri, ++pi)
        if (pi == p.end() || *ri != *pi) return false;
    return pi != p.end();
}
}  // namespace

void VantorUtils::Log(std::string_view text) { spdlog::info("[VantorSDK]:{}", text); }
void VantorUtils::LogWarning(std::string_view text) { spdlog::warn("[VantorSDK]:{}", text); }

int VantorUtils::ParserInt(std::string_view text, int defaultValue) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    // std::from_chars accepts a minus sign but no plus sign, so the plus is removed here.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return defaultValue;
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number that fits an int: " +42 " gives 42, while "42px" and an
    // overflowing value give the default.
    return ec == std::errc() && end == text.data() + text.size() ? value : defaultValue;
}

std::string VantorUtils::Md5Sum(std::string_view text) { return engine::Md5::Hex(text); }

bool VantorUtils::CreateFile(const std::string& path, std::string_view bytes) {
    const fs::path root = engine::DataFolder::Current().Root();
    fs::path target = path;
    // A relative path is joined to the root before the check; otherwise it would be resolved
    // against the process's working directory. A path such as "../x" is then refused by Inside.
    if (target.is_relative()) target = root / target;
    if (!Inside(root, target)) {
        LogWarning("CreateFile refused a path outside the data folder: " + path);
        return false;
    }
    if (!engine::DataFolder::WriteFileAtomic(target, bytes)) {
        LogWarning("CreateFile could not write " + path);
        return false;
    }
    return true;
}

int64_t VantorUtils::GetTimeStamp(bool utc) {
    const engine::Clock& clock = engine::Clock::Current();
    return utc ? clock.UtcSeconds() : clock.LocalSeconds();
}

// The returned reference is to the shared list, so a later call changes what its holder sees.
const std::vector<std::string>& VantorUtils::GetAllPackages() {
    Packages() = engine::Platform::Packages().InstalledPackages();
    return Packages();
}

// Until GetAllPackages has run, the list is empty and the answer is false for every name.
bool VantorUtils::IsPackageInstalled(std::string_view name) {
    const auto& list = Packages();
    return std::find(list.begin(), list.end(), name) != list.end();
}

int VantorUtils::WeightedChoice(const std::vector<int64_t>& weights, engine::Random& rng) {
    int64_t total = 0;
    for (int64_t w : weights) total += std::clamp<int64_t>(w, 0, kMaxWeight);
    if (total <= 0) return -1;
    const auto r = std::min(static_cast<int64_t>(rng.Value() * static_cast<double>(total)), total - 1);
    int64_t running = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        running += std::clamp<int64_t>(weights[i], 0, kMaxWeight);
        if (running > r) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace VantorSDK
