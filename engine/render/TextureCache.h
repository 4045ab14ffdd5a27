// Loaded textures by file path, so that every image naming a file shares one texture.
#pragma once

#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace engine {

class TextureCache {
public:
    // The texture of the file, loaded on first use; nullptr when it cannot be loaded (logged once,
    // and the failure is remembered until Clear).
    static std::shared_ptr<Texture> Get(const std::string& path);
    // Whether the path is loaded (or known to fail) without loading it.
    static bool Contains(const std::string& path);
    static void Remove(const std::string& path);
    static void Clear();
    static size_t size();
};

}  // namespace engine
