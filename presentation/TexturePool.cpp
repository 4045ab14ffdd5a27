/*
 * Builds a table of textures keyed by bare file name, hands them out by that name, and computes
 * colour lists from raw RGBA bytes. Loading runs in two passes: the folder walk gathers paths,
 * then the sorted paths are loaded one by one into the table that GetTexture and AddTexture share.
 * The two colour functions are static and leave the table alone; the list CollectTextureColors
 * returns can be fed to CollectBlackAndWhite.
 */
#include "presentation/TexturePool.h"

#include <algorithm>
#include <filesystem>
#include <unordered_map>

#include <spdlog/spdlog.h>

#include "engine/render/SpriteLoader.h"
#include "engine/storage/Resources.h"

namespace VantorGame {

void TexturePool::LoadAllTextures() {
    namespace fs = std::filesystem;
    const fs::path root = engine::Resources::Root();
    std::vector<std::string> paths;
    // With an error code, a missing folder makes the test false and leaves the list empty instead
    // of throwing.
    std::error_code ec;
    if (fs::is_directory(root / kFolder, ec))
        for (const auto& entry : fs::recursive_directory_iterator(root / kFolder, ec)) {
            if (!entry.is_regular_file(ec)) continue;
            const std::string ext = entry.path().extension().string();
            if (ext != ".png" && ext != ".svg") continue;
            // Relative to the root and without extension: a file ui/star.png in the folder becomes
            // "Textures/ui/star".
            paths.push_back(fs::relative(entry.path(), root, ec).replace_extension().generic_string());
        }
    // Directory order is unspecified, so sorting makes the same file win a shared name on each
    // machine.
    std::sort(paths.begin(), paths.end());
    // The table is complete, but only the art asked for by name is rasterized ahead of its first frame.
    const engine::Texture::DeferRasters defer;
    for (const std::string& path : paths) {
        const std::string name = fs::path(path).filename().string();
        if (mTextureDic.count(name)) {
            spdlog::warn("fernhollow: texture name '{}' is used twice; keeping the first, '{}' is left out", name,
                         path);
            continue;
        }
        // A failed load adds no entry, so a later file of the same name can still take it.
        if (auto texture = engine::SpriteLoader::LoadTexture(path)) mTextureDic[name] = std::move(texture);
    }
}

std::shared_ptr<engine::Texture> TexturePool::GetTexture(const std::string& name) const {
    auto it = mTextureDic.find(name);
    if (it == mTextureDic.end()) return nullptr;
    // AddTexture can store a null pointer under a name, hence the test.
    if (it->second) it->second->Prefetch();
    return it->second;
}

void TexturePool::AddTexture(const std::string& name, std::shared_ptr<engine::Texture> texture) {
    spdlog::info("=================addTexture==================={}", name);
    mTextureDic[name] = std::move(texture);
}

std::vector<TexturePool::Color32> TexturePool::CollectTextureColors(int width, int height,
                                                                    const std::vector<uint8_t>& rgba) {
    std::vector<Color32> order;
    std::unordered_map<uint32_t, size_t> counts;
    // Widening before the product keeps large sizes from overflowing int.
    const size_t pixels = width > 0 && height > 0 ? static_cast<size_t>(width) * static_cast<size_t>(height) : 0;
    // A buffer shorter than the stated size ends the loop at its last whole pixel.
    for (size_t i = 0; i < pixels && i * 4 + 3 < rgba.size(); ++i) {
        const Color32 c{rgba[i * 4], rgba[i * 4 + 1], rgba[i * 4 + 2], rgba[i * 4 + 3]};
        if (c.a == 0) continue;
        const uint32_t key = (uint32_t{c.r} << 24) | (uint32_t{c.g} << 16) | (uint32_t{c.b} << 8) | c.a;
        // The old count is 0 on first sight, so each colour enters the list once.
        if (counts[key]++ == 0) order.push_back(c);
    }
    auto keyOf = [](const Color32& c) {
        return (uint32_t{c.r} << 24) | (uint32_t{c.g} << 16) | (uint32_t{c.b} << 8) | c.a;
    };
    // Stable, so equally frequent colours stay in the order they were first seen.
    std::stable_sort(order.begin(), order.end(),
                     [&](const Color32& x, const Color32& y) { return counts[keyOf(x)] > counts[keyOf(y)]; });
    return order;
}

std::vector<TexturePool::Color32> TexturePool::CollectBlackAndWhite(const std::vector<Color32>& colors) {
    std::vector<Color32> out;
    out.reserve(colors.size());
    for (const Color32& c : colors) {
        // For r 100, g 200, b 50 the sum is 167.91, stored as 167; alpha 255 becomes 229.
        const auto grey = static_cast<uint8_t>(0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b);
        out.push_back({grey, grey, grey, static_cast<uint8_t>(0.9 * c.a)});
    }
    return out;
}

}  // namespace VantorGame
