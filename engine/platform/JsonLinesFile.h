// A JSON-lines sink in the data folder: one whole line per record, appended with one write().
#pragma once

// The file is opened with O_APPEND for each line, so a process killed at any moment loses at most
// the line being written; a line cut off by a kill is ended before the next run's first line.

#include <string>
#include <string_view>

namespace engine {

class JsonLinesFile {
public:
    explicit JsonLinesFile(std::string name) : name_(std::move(name)) {}

    // Appends one line (the JSON text without its newline); false when it could not be written
    // (the first failure of a run is logged under area).
    bool Append(std::string_view json, std::string_view area);
    const std::string& name() const { return name_; }

    // Appends text to a file with O_APPEND; 0 or the error number of the first failure.
    static int AppendToFile(const char* path, const std::string& text);
    // True when the file's last byte is not a newline (a run was killed mid-line).
    static bool EndsInsideLine(const char* path);

private:
    std::string name_;
    std::string checkedFile_;
    bool warned_ = false;
};

}  // namespace engine
