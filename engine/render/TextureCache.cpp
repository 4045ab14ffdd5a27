/*
 * Keeps one process-wide table from path string to shared texture, which Get fills on a miss; no
 * lock guards it.
 */
#include "engine/render/TextureCache.h"

#include <map>

namespace engine {

namespace {
std::map<std::string, std::shared_ptr<Texture>, std::less<>>& Table() {
    static std::map<std::string, std::shared_ptr<Texture>, std::less<>> table;
    return table;
}
}  // namespace

std::shared_ptr<Texture> TextureCache::Get(const std::string& path) {
    auto& table = Table();
    if (auto it = table.find(path); it != table.end()) return it->second;
    auto loaded = Texture::LoadFile(path);
    // A null result is stored too, so the next Get finds the entry and does not try the file
    // again.
    table.emplace(path, loaded);
    return loaded;
}

bool TextureCache::Contains(const std::string& path) { return Table().count(path) > 0; }
void TextureCache::Remove(const std::string& path) { Table().erase(path); }
void TextureCache::Clear() { Table().clear(); }
size_t TextureCache::size() { return Table().size(); }

}  // namespace engine
