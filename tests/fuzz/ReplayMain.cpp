// Runs one fuzz target over saved inputs: fuzz_replay NAME INPUT..., each input a file or a folder
// of files (one input a file). Any compiler builds it, so the suite replays every corpus under the
// sanitizers; the build links every target in, each under its own name (ReplayTargets.h).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <spdlog/spdlog.h>

#include "ReplayTargets.h"

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    const fuzzreplay::Target* target = nullptr;
    for (const fuzzreplay::Target& t : fuzzreplay::kTargets)
        if (argc > 1 && std::strcmp(argv[1], t.name) == 0) target = &t;
    if (!target) {
        std::fprintf(stderr, "usage: fuzz_replay NAME INPUT...; the targets:");
        for (const fuzzreplay::Target& t : fuzzreplay::kTargets) std::fprintf(stderr, " %s", t.name);
        std::fprintf(stderr, "\n");
        return 2;
    }
    // A target may log every row of a large input; the replay only looks for faults.
    spdlog::set_level(spdlog::level::off);
    int rest = argc - 1;
    char** restArgs = argv + 1;
    if (target->initialize) target->initialize(&rest, &restArgs);
    std::vector<fs::path> inputs;
    for (int i = 2; i < argc; ++i) {
        const fs::path arg(argv[i]);
        if (fs::is_directory(arg)) {
            for (const auto& entry : fs::directory_iterator(arg))
                if (entry.is_regular_file()) inputs.push_back(entry.path());
        } else if (fs::is_regular_file(arg)) {
            inputs.push_back(arg);
        } else {
            std::fprintf(stderr, "no input at %s\n", argv[i]);
            return 2;
        }
    }
    if (inputs.empty()) {
        std::fprintf(stderr, "no inputs to replay\n");
        return 2;
    }
    std::sort(inputs.begin(), inputs.end());
    for (const fs::path& path : inputs) {
        std::ifstream in(path, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::fprintf(stderr, "%s (%zu bytes)\n", path.filename().c_str(), bytes.size());
        // A copy of exactly the input's size, so that the sanitizers see a read past its end.
        std::vector<std::uint8_t> data(bytes.begin(), bytes.end());
        target->run(data.data(), data.size());
    }
    std::fprintf(stderr, "replayed %zu inputs of %s\n", inputs.size(), target->name);
    return 0;
}
