// Every texture of "Textures" and its subfolders by name, loaded at start-up, and colour tallies of pictures.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Singleton.h"
#include "engine/render/Texture.h"

namespace VantorGame {

class TexturePool : public engine::Singleton<TexturePool> {
public:
    static constexpr const char* kFolder = "Textures";

    struct Color32 {
        uint8_t r = 0, g = 0, b = 0, a = 0;
        bool operator==(const Color32&) const = default;
    };

    std::map<std::string, std::shared_ptr<engine::Texture>> mTextureDic;

    // Two textures of one name: the first found (in path order) is kept and the other logged.
    // Only headers are read: vector art is rasterized once asked for (GetTexture) or drawn.
    void LoadAllTextures();
    std::shared_ptr<engine::Texture> GetTexture(const std::string& name) const;
    void AddTexture(const std::string& name, std::shared_ptr<engine::Texture> texture);

    // The distinct colours of the pixels whose alpha is not 0, most frequent first. The engine's
    // textures keep no pixels, so the picture comes as RGBA bytes, rows from the top.
    static std::vector<Color32> CollectTextureColors(int width, int height, const std::vector<uint8_t>& rgba);
    // Each colour as grey 0.2126 r + 0.7152 g + 0.0722 b (truncated), alpha 0.9 a.
    static std::vector<Color32> CollectBlackAndWhite(const std::vector<Color32>& colors);
};

}  // namespace VantorGame
