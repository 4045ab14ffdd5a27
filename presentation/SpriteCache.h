// Every interface sprite of "Textures/UI" (and its subfolders), looked up by name.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Singleton.h"
#include "engine/render/Sprite.h"

namespace VantorGame {

class SpriteCache : public engine::Singleton<SpriteCache> {
public:
    static constexpr const char* kFolder = "Textures/UI";

    std::vector<std::shared_ptr<engine::Sprite>> sprites;

    // Loads every sprite of the folder once (again after Clear): their headers, not their rasters.
    void Init();
    // The one sprite with exactly that name; nullptr when none or more than one has it. Vector
    // art asked for is rasterized ahead of the frame it is first drawn on.
    std::shared_ptr<engine::Sprite> GetSprite(const std::string& name) const;
    void Add(std::shared_ptr<engine::Sprite> sprite);
    void Clear() { sprites.clear(); }
};

}  // namespace VantorGame
