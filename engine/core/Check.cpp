#include "engine/core/Check.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace engine {

void Check::Fail(const char* file, int line, const char* condition, std::string_view what) {
    const std::string message = fmt::format("{}:{}: check failed: {} ({})", file, line, condition, what);
    spdlog::critical("{}", message);
    spdlog::default_logger()->flush();
    // Also straight to standard error, so the line is seen whatever the log's level and sinks.
    std::fprintf(stderr, "%s\n", message.c_str());
    std::abort();
}

}  // namespace engine
