#include "engine/platform/JsonLinesFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <spdlog/spdlog.h>

#include "engine/storage/DataFolder.h"

namespace engine {

// Appends text with O_APPEND: one write() in the usual case, the rest of a short write after it.
// 0, or the error number of the first failure.
int JsonLinesFile::AppendToFile(const char* path, const std::string& text) {
    const int fd = ::open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return errno;
    int error = 0;
    size_t done = 0;
    while (done < text.size() && error == 0) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = n < 0 ? errno : EIO;
        } else {
            done += static_cast<size_t>(n);
        }
    }
    if (::close(fd) != 0 && error == 0) error = errno;
    return error;
}

// True when the file exists, is not empty and its last byte is not a newline: a run killed while
// writing left part of a line, which the next line must not run on from.
bool JsonLinesFile::EndsInsideLine(const char* path) {
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    char last = '\n';
    const bool partial = ::lseek(fd, -1, SEEK_END) >= 0 && ::read(fd, &last, 1) == 1 && last != '\n';
    ::close(fd);
    return partial;
}

bool JsonLinesFile::Append(std::string_view json, std::string_view area) {
    auto path = DataFolder::Current().Resolve(name_);
    if (!path) return false;
    std::string text;
    if (checkedFile_ != path->string()) {
        checkedFile_ = path->string();
        if (EndsInsideLine(checkedFile_.c_str())) text += '\n';
    }
    text += json;
    text += '\n';
    const int error = AppendToFile(path->c_str(), text);
    if (error != 0 && !warned_) {
        warned_ = true;
        spdlog::warn("{}: {} could not be written: {}", area, path->string(), std::strerror(error));
    }
    return error == 0;
}

}  // namespace engine
