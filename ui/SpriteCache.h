// Every interface sprite of "Textures/UI" (and its subfolders), looked up by name.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "ui/Singleton.h"

namespace VantorGame {

class SpriteCache : public Singleton<SpriteCache> {
public:
    static constexpr const char* kFolder = "Textures/UI";

    std::vector<std::shared_ptr<engine::Sprite>> sprites;

    // Loads every sprite of the folder once (again after Clear).
    void Init();
    // The one sprite with exactly that name; nullptr when none or more than one has it.
    std::shared_ptr<engine::Sprite> GetSprite(const std::string& name) const;
    void Add(std::shared_ptr<engine::Sprite> sprite);
    void Clear() { sprites.clear(); }
};

}  // namespace VantorGame
