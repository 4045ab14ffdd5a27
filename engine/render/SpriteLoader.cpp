/*
 * Turns a resource path into a sprite: Load asks the hook when one is set and otherwise
 * LoadDefault, which looks among earlier results before it resolves a file and takes the texture
 * from TextureCache. The hook, the folder and the kept sprites are shared by the whole process and
 * have no lock, so calls must come from one thread at a time.
 */
#include "engine/render/SpriteLoader.h"

#include <filesystem>
#include <map>
#include <set>

#include <spdlog/spdlog.h>

#include "engine/render/TextureCache.h"

namespace engine {

namespace {
SpriteLoader::Hook& CurrentHook() {
    static SpriteLoader::Hook hook;
    return hook;
}
std::string& Folder() {
    static std::string folder = "assets";
    return folder;
}
// The transparent std::less<> lets find take a string_view without building a string. A null value
// records a path that had no picture.
std::map<std::string, std::shared_ptr<Sprite>, std::less<>>& Sprites() {
    static std::map<std::string, std::shared_ptr<Sprite>, std::less<>> sprites;
    return sprites;
}

std::string ResolveFile(std::string_view path) {
    namespace fs = std::filesystem;
    const fs::path base = fs::path(Folder()) / fs::path(std::string(path));
    if (base.has_extension()) {
        std::error_code ec;
        if (fs::exists(base, ec)) return base.string();
    }
    // Also reached when a path with an extension names no file, so "card.v2" is then tried as
    // "card.v2.png" and "card.v2.svg".
    for (const char* ext : {".png", ".svg"}) {
        fs::path candidate = base;
        candidate += ext;
        std::error_code ec;
        if (fs::exists(candidate, ec)) return candidate.string();
    }
    return {};
}

void WarnOnce(std::string_view path) {
    static std::set<std::string, std::less<>> warned;
    if (warned.insert(std::string(path)).second)
        spdlog::warn("render: no picture named '{}' under '{}'", path, Folder());
}
}  // namespace

void SpriteLoader::Set(Hook hook) { CurrentHook() = std::move(hook); }

void SpriteLoader::SetFolder(std::string folder) {
    Folder() = std::move(folder);
    // Kept sprites belong to the old folder; holders of a shared_ptr keep theirs.
    Sprites().clear();
}

const std::string& SpriteLoader::folder() { return Folder(); }

std::shared_ptr<Sprite> SpriteLoader::Load(std::string_view path) {
    if (path.empty()) return nullptr;
    if (CurrentHook()) {
        // A hook's answer is not kept here, so the hook runs on each Load.
        auto sprite = CurrentHook()(path);
        if (!sprite) WarnOnce(path);
        return sprite;
    }
    return LoadDefault(path);
}

std::shared_ptr<Sprite> SpriteLoader::LoadDefault(std::string_view path) {
    auto& sprites = Sprites();
    if (auto it = sprites.find(path); it != sprites.end()) {
        // Art loaded earlier only to be found by name is asked for now: make it ahead of its first frame.
        if (it->second && !Texture::DeferRasters::active()) it->second->texture()->Prefetch();
        return it->second;
    }
    std::shared_ptr<Sprite> sprite;
    if (auto texture = LoadTexture(path)) {
        const std::string name = std::filesystem::path(std::string(path)).stem().string();
        sprite = Sprite::Create(std::move(texture), name);
    } else {
        WarnOnce(path);
    }
    // A miss is kept as well, so the disk is not searched again for this path until SetFolder.
    sprites.emplace(std::string(path), sprite);
    return sprite;
}

std::shared_ptr<Texture> SpriteLoader::LoadTexture(std::string_view path) {
    const std::string file = ResolveFile(path);
    if (file.empty()) return nullptr;
    auto texture = TextureCache::Get(file);
    if (texture && !Texture::DeferRasters::active()) texture->Prefetch();
    return texture;
}

}  // namespace engine
