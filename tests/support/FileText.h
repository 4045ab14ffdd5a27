// A whole file's bytes as a string, for tests that read what the program wrote or a shipped sample.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fhtest {

// "" when the file cannot be read.
inline std::string FileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace fhtest
