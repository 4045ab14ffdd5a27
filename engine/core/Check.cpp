#include "engine/core/Check.h"

#include <cstdlib>

namespace engine {

void Check::Fail(const char* file, int line, const char* condition, std::string_view what) {
    spdlog::critical("{}:{}: check failed: {} ({})", file, line, condition, what);
    spdlog::default_logger()->flush();
    std::abort();
}

}  // namespace engine
