// The persistent data folder (set once at start-up) and the file helpers used on it.
#pragma once

// The folder is `--data-dir` when given, else $XDG_DATA_HOME/fernhollow, else
// $HOME/.local/share/fernhollow (else ./fernhollow-data, logged). Init creates it.
//
// Two sets of helpers, all logging their failures and returning false / nothing instead of throwing:
//  - static ones on any path (as the game's utilities take them: full paths under the folder);
//  - member ones on a path relative to a folder: a relative path that is absolute or has a ".."
//    part is refused (logged), so it never reaches outside the folder.
// A read refuses a file larger than its cap (kMaxReadBytes unless the caller gives a smaller one),
// checked before the first byte is read and again while reading (logged, nothing returned).
// WriteFileAtomic writes a temporary file beside the target, syncs it, renames it over the target
// and syncs the folder: readers see the old file or the new one, never a part of either.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class DataFolder {
public:
    using Path = std::filesystem::path;
    using Bytes = std::vector<std::uint8_t>;
    static constexpr std::size_t kMaxReadBytes = 64u << 20;

    explicit DataFolder(Path root) : root_(std::move(root)) {}
    const Path& Root() const { return root_; }

    // --- the program's folder ---
    // Chooses the folder (explicit when not empty, else from the environment), creates it and
    // makes it Current(). False (logged) when it cannot be created; Current() is still set.
    static bool Init(const Path& explicitDir = {});
    // $XDG_DATA_HOME/fernhollow, else $HOME/.local/share/fernhollow, else ./fernhollow-data.
    static Path DefaultPath();
    // The folder chosen by Init; before Init, DefaultPath() (not created).
    static const DataFolder& Current();

    // --- paths relative to this folder ---
    // The full path, or nothing (logged) for an absolute path or one with a ".." component.
    std::optional<Path> Resolve(std::string_view relative) const;
    bool CreateFolder(std::string_view relative) const;
    bool Exists(std::string_view relative) const;
    std::optional<Bytes> Read(std::string_view relative, std::size_t maxBytes = kMaxReadBytes) const;
    std::optional<std::string> ReadText(std::string_view relative, std::size_t maxBytes = kMaxReadBytes) const;
    bool Write(std::string_view relative, std::string_view data) const;  // atomic, creates folders
    bool Remove(std::string_view relative) const;
    bool Copy(std::string_view fromRelative, std::string_view toRelative) const;

    // --- any path ---
    static bool CreateFolderAt(const Path& path);  // with its parents; true if it already exists
    static bool FileExists(const Path& path);
    static std::optional<Bytes> ReadFile(const Path& path, std::size_t maxBytes = kMaxReadBytes);
    static std::optional<std::string> ReadTextFile(const Path& path, std::size_t maxBytes = kMaxReadBytes);
    // Creates the parent folders, then writes atomically (see above), replacing any file there.
    static bool WriteFileAtomic(const Path& path, std::string_view data);
    static bool WriteFileAtomic(const Path& path, const Bytes& data);
    static bool DeleteFile(const Path& path);                // true also when there was nothing to delete
    static bool CopyFile(const Path& from, const Path& to);  // replaces `to`, atomically

private:
    Path root_;
};

}  // namespace engine
