// Finds sprites and textures by resource path ("Textures/UI/clubs_black_01"), through a hook the program may set.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"

namespace engine {

// Without a hook a path names <folder>/<path>.png or, failing that, <folder>/<path>.svg (a path
// with its own extension is taken as it is); the whole picture is the sprite. The folder defaults
// to "assets" in the working folder.
class SpriteLoader {
public:
    using Hook = std::function<std::shared_ptr<Sprite>(std::string_view path)>;

    // nullptr restores the default loader.
    static void Set(Hook hook);
    static void SetFolder(std::string folder);
    static const std::string& folder();

    // The sprite for the path; nullptr when there is none (logged once per path).
    static std::shared_ptr<Sprite> Load(std::string_view path);
    // The default loader, for hooks that fall back to it.
    static std::shared_ptr<Sprite> LoadDefault(std::string_view path);
    // A texture by the same naming, for raw images.
    static std::shared_ptr<Texture> LoadTexture(std::string_view path);
};

}  // namespace engine
