// A folder of a test's or benchmark's own under the system's temporary folder, removed at the end.
#pragma once

#include <filesystem>
#include <string_view>

namespace fhtest {

class TempFolder {
public:
    // "fh-<pid>-<name>" ('/' in the name becomes '_'), made empty.
    explicit TempFolder(std::string_view name);
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // Left in place at the end (to look at after a failure).
    void Keep(bool keep = true) { keep_ = keep; }
    // Everything in it removed; the folder stays.
    void Clear() const;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& part) const { return path_ / part; }

private:
    std::filesystem::path path_;
    bool keep_ = false;
};

}  // namespace fhtest
