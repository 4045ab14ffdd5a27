/*
 * Makes a folder named after the process, so that parallel test processes do not share one, and
 * deletes it on destruction unless kept.
 */
#include "tests/support/TempFolder.h"

#include <unistd.h>

#include <string>

namespace fhtest {

namespace fs = std::filesystem;

TempFolder::TempFolder(std::string_view name) {
    std::string leaf = "fh-" + std::to_string(::getpid()) + "-" + std::string(name);
    for (char& c : leaf)
        if (c == '/') c = '_';
    path_ = fs::temp_directory_path() / leaf;
    fs::remove_all(path_);
    fs::create_directories(path_);
}

TempFolder::~TempFolder() {
    if (keep_) return;
    // With an error code a failed removal does not throw out of the destructor.
    std::error_code ec;
    fs::remove_all(path_, ec);
}

void TempFolder::Clear() const {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(path_, ec)) fs::remove_all(entry.path(), ec);
}

}  // namespace fhtest
