// The kit's small static helpers: its log, integers from text, digests, files, time stamps, packages.
#pragma once

// Every log line of the kit goes through Log ("[VantorSDK]:" and the text). CreateFile writes only
// inside the data folder (a path that leads elsewhere is refused and logged) and writes atomically.
// Time stamps are 64-bit whole seconds since 1970.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Random;
}

namespace VantorSDK {

class VantorUtils {
public:
    static void Log(std::string_view text);
    static void LogWarning(std::string_view text);
    // The decimal integer of the text (surrounding spaces allowed), or defaultValue.
    static int ParserInt(std::string_view text, int defaultValue);
    static std::string Md5Sum(std::string_view text);
    static bool CreateFile(const std::string& path, std::string_view bytes);
    static int64_t GetTimeStamp(bool utc);
    static const std::vector<std::string>& GetAllPackages();
    static bool IsPackageInstalled(std::string_view name);
    // The weighted choice of advertisements, apps, icons and pictures: the first entry whose running
    // sum of weights exceeds r, r uniform in [0, sum); -1 when the sum is 0. Weights are clamped to
    // [0, 10^6] and summed in 64 bits.
    static constexpr int64_t kMaxWeight = 1000000;
    static int WeightedChoice(const std::vector<int64_t>& weights, engine::Random& random);
};

}  // namespace VantorSDK
