/*
 * Turns resource paths into files under one process-wide root folder, "assets" until SetRoot
 * changes it. Both lookups, for a single file and for a folder listing, pass the path through Safe
 * before joining it to the root. LoadText finds its file through Find and leaves the reading and
 * the size limit to DataFolder.
 */
#include "engine/storage/Resources.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/storage/DataFolder.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
fs::path& RootPath() {
    static fs::path root = "assets";
    return root;
}
}  // namespace

void Resources::SetRoot(fs::path root) { RootPath() = std::move(root); }
const fs::path& Resources::Root() { return RootPath(); }

// Judges the text alone, without touching the disk. Only a whole component equal to ".." is
// refused, so "a..b/c" passes while "a/../b" does not.
bool Resources::Safe(std::string_view path) {
    const fs::path p(path);
    if (path.empty() || p.is_absolute() || p.has_root_name()) return false;
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

std::optional<fs::path> Resources::Find(std::string_view path, std::initializer_list<std::string_view> endings) {
    if (!Safe(path)) {
        spdlog::error("resource path '{}' is refused: it leaves the resource folder", path);
        return std::nullopt;
    }
    const fs::path base = Root() / fs::path(path);
    std::error_code ec;
    for (std::string_view ending : endings) {
        fs::path candidate = base;
        // The ending is appended, not substituted, so a dotted name survives: "theme.v2" with
        // ".csv" becomes "theme.v2.csv". Earlier endings win, and the exact name is tried last.
        candidate += std::string(ending);
        if (fs::is_regular_file(candidate, ec)) return candidate;
    }
    if (fs::path(path).has_extension() && fs::is_regular_file(base, ec)) return base;
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view path, std::size_t maxBytes) {
    const auto file = Find(path, {".json", ".csv", ".txt", ".bytes"});
    if (!file) {
        spdlog::error("text resource '{}' not found in {}", path, Root().string());
        return std::nullopt;
    }
    return DataFolder::ReadTextFile(*file, maxBytes);
}

std::vector<std::string> Resources::List(std::string_view folder, std::initializer_list<std::string_view> endings) {
    std::vector<std::string> out;
    if (!folder.empty() && !Safe(folder)) {
        spdlog::error("resource folder '{}' is refused: it leaves the resource folder", folder);
        return out;
    }
    const fs::path dir = Root() / fs::path(folder);
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return out;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        if (!entry.is_regular_file(ec)) continue;
        const std::string ext = entry.path().extension().string();
        if (std::find(endings.begin(), endings.end(), ext) == endings.end()) continue;
        const std::string stem = entry.path().stem().string();
        const std::string name = folder.empty() ? stem : std::string(folder) + "/" + stem;
        // Files differing only in their ending share one resource path: theme.csv and theme.json
        // give a single "theme". Subfolders are not searched.
        if (std::find(out.begin(), out.end(), name) == out.end()) out.push_back(name);
    }
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace engine
