/*
 * Turns a local picture file into a texture, or null, checking the file before it is decoded.
 */
#include "sdk/ads/SelfAdPicture.h"

#include <filesystem>

#include "engine/render/Texture.h"
#include "sdk/promo/SelfAd.h"
#include "sdk/promo/VantorUtils.h"

namespace VantorSDK {

std::shared_ptr<engine::Texture> SelfAdPicture::Load(const std::string& path, const std::string& who) {
    if (const std::string problem = SelfAd::CheckPicture(path); !problem.empty()) {
        VantorUtils::LogWarning(who + " the picture is refused: " + problem);
        return nullptr;
    }
    std::shared_ptr<engine::Texture> texture = engine::Texture::LoadFile(path);
    if (!texture) {
        VantorUtils::LogWarning(who + " the picture does not decode; it is deleted");
        // The error_code form keeps a failed removal from throwing; its result is ignored, and the
        // null texture is returned either way.
        std::error_code ec;
        std::filesystem::remove(path, ec);
    }
    return texture;
}

}  // namespace VantorSDK
