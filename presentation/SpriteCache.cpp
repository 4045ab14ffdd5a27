/*
 * Init walks the sprite folder and its subfolders and fills one flat list; GetSprite searches that
 * list by name in linear time. Sprites passed to Add join the same list, so they count in the
 * uniqueness check too.
 */
#include "presentation/SpriteCache.h"

#include <filesystem>

#include <spdlog/spdlog.h>

#include "engine/render/SpriteLoader.h"
#include "engine/storage/Resources.h"

namespace VantorGame {

void SpriteCache::Init() {
    // Any sprite already held, even one from Add, makes this return without loading the folder.
    if (!sprites.empty()) return;
    namespace fs = std::filesystem;
    std::vector<std::string> folders{kFolder};
    std::error_code ec;
    // The error code lets the directory check below answer false for a missing folder instead of
    // throwing.
    const fs::path root = engine::Resources::Root() / kFolder;
    if (fs::is_directory(root, ec))
        for (const auto& entry : fs::recursive_directory_iterator(root, ec))
            if (entry.is_directory(ec))
                folders.push_back(std::string(kFolder) + "/" + fs::relative(entry.path(), root, ec).generic_string());
    // The table is complete, but only the art asked for by name is rasterized ahead of its first frame.
    const engine::Texture::DeferRasters defer;
    // The deferral object above lives until the function returns, so it covers all the loads in
    // this loop.
    for (const std::string& folder : folders)
        for (const std::string& path : engine::Resources::List(folder, {".png", ".svg"}))
            if (auto sprite = engine::SpriteLoader::Load(path)) sprites.push_back(std::move(sprite));
    spdlog::info("fernhollow: sprite cache holds {} sprites", sprites.size());
}

std::shared_ptr<engine::Sprite> SpriteCache::GetSprite(const std::string& name) const {
    std::shared_ptr<engine::Sprite> found;
    for (const auto& s : sprites) {
        if (!s || s->name() != name) continue;
        // The scan goes on after a first match to find this case: equal names in two subfolders
        // give nullptr, not whichever was loaded first.
        if (found) return nullptr;  // the name is not unique
        found = s;
    }
    if (found && found->texture()) found->texture()->Prefetch();
    return found;
}

void SpriteCache::Add(std::shared_ptr<engine::Sprite> sprite) {
    if (sprite) sprites.push_back(std::move(sprite));
}

}  // namespace VantorGame
