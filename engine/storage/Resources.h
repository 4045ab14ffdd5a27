// The resource folder: text tables, pictures, sounds and screen templates found by path.
#pragma once

// A resource path is relative to the folder and names a file without its ending
// ("Levels/theme" finds Levels/theme.csv); a path with an ending is taken as it is. Paths that are
// absolute or climb out of the folder with ".." are refused (logged), so resource names from data
// files cannot reach other files.

#include <cstddef>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Resources {
public:
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();

    // The file for a resource path, trying each ending in turn (nothing when none exists).
    static std::optional<std::filesystem::path> Find(std::string_view path,
                                                     std::initializer_list<std::string_view> endings);
    static constexpr std::size_t kMaxTextBytes = 8u << 20;
    // The text of a text resource (.json, .csv, .txt or .bytes, or the exact name); nothing, logged,
    // when missing or larger than maxBytes (checked before it is read).
    static std::optional<std::string> LoadText(std::string_view path, std::size_t maxBytes = kMaxTextBytes);
    // Resource paths (without endings) of the files in a folder that have one of the endings, sorted.
    static std::vector<std::string> List(std::string_view folder, std::initializer_list<std::string_view> endings);

private:
    static bool Safe(std::string_view path);
};

}  // namespace engine
