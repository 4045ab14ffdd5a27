// The start-up texture pool leaves out pictures it refuses (too large, not pictures) and loads the rest.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/SpriteLoader.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/Resources.h"
#include "presentation/TexturePool.h"

namespace VantorGame {
namespace {

namespace fs = std::filesystem;

void Put(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST(TexturePoolTest, RefusedPicturesAreLeftOutAndLoggedAndTheOthersLoad) {
    const fs::path root = fs::temp_directory_path() / ("fh_texture_pool_" + std::to_string(::getpid()));
    fs::remove_all(root);
    const std::string felt =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64"><rect width="64" height="64" fill="#0a0"/></svg>)";
    Put(root / "Textures/UI/BG/felt.svg", felt);
    Put(root / "Textures/UI/BG/vast.svg", R"(<svg width="20000" height="20000"><rect width="9" height="9"/></svg>)");
    // A PNG whose header claims 20000 × 20000 pixels; nothing else follows.
    Put(root / "Textures/UI/huge.png",
        std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x4e\x20\0\0\x4e\x20\x08\x06\0\0\0", 29));
    Put(root / "Textures/readme.png", "these are the game's pictures");
    engine::Resources::SetRoot(root);
    engine::SpriteLoader::SetFolder(root.string());
    engine::TextureCache::Clear();

    TexturePool pool;
    engine::Log::CaptureStart();
    pool.LoadAllTextures();
    const std::string log = engine::Log::CaptureStop();

    ASSERT_EQ(pool.mTextureDic.size(), 1u) << log;
    ASSERT_NE(pool.GetTexture("felt"), nullptr);
    EXPECT_EQ(pool.GetTexture("felt")->width(), 64);
    for (const char* refused : {"vast.svg", "huge.png", "readme.png"}) {
        EXPECT_EQ(pool.GetTexture(fs::path(refused).stem().string()), nullptr) << refused;
        EXPECT_NE(log.find(refused), std::string::npos) << log;
    }
    EXPECT_NE(log.find("20000x20000"), std::string::npos) << log;

    engine::TextureCache::Clear();
    engine::SpriteLoader::SetFolder("assets");
    fs::remove_all(root);
}

}  // namespace
}  // namespace VantorGame
