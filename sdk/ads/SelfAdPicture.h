// The picture of a self-promotion dialog, read from its local file once it passed the checks.
#pragma once

// A file that fails SelfAd::CheckPicture gives no texture; one that passes but does not decode is
// deleted, so that the next start fetches it again. Both are logged under the caller's name.

#include <memory>
#include <string>

namespace engine {
class Texture;
}

namespace VantorSDK {

class SelfAdPicture {
public:
    static std::shared_ptr<engine::Texture> Load(const std::string& path, const std::string& who);
};

}  // namespace VantorSDK
