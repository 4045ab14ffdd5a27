// The start-up texture pool and sprite cache: refused pictures left out, the rest found by name, and
// only the art asked for rasterized ahead.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "../engine/render/RenderFixture.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteLoader.h"
#include "engine/render/TextureCache.h"
#include "engine/render/TextureRasterizer.h"
#include "engine/storage/Resources.h"
#include "presentation/SpriteCache.h"
#include "presentation/TexturePool.h"
#include "tests/support/TempFolder.h"

namespace VantorGame {
namespace {

namespace fs = std::filesystem;

void Put(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST(TexturePoolTest, RefusedPicturesAreLeftOutAndLoggedAndTheOthersLoad) {
    const fhtest::TempFolder folder("texture-pool");
    const fs::path& root = folder.path();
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
}

// A folder of many themes' art: loading the lookup tables must not rasterize any of it, and a
// piece asked for later is made ahead once and drawn in its own colour.
class LazyArtTest : public engine::test::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        for (int theme = 0; theme < 6; ++theme)
            for (int card = 0; card < 8; ++card)
                Put(root / "Textures/UI/Themes" / std::to_string(theme) /
                        ("t" + std::to_string(theme) + "_c" + std::to_string(card) + ".svg"),
                    Svg("#00f"));
        Put(root / "Textures/UI/red_back.svg", Svg("#f00"));
        engine::Resources::SetRoot(root);
        engine::SpriteLoader::SetFolder(root.string());
        engine::TextureCache::Clear();
        SpriteCache::Instance()->Clear();
    }
    void TearDown() override {
        engine::TextureRasterizer::Drain();
        SpriteCache::Instance()->Clear();
        engine::TextureCache::Clear();
        engine::SpriteLoader::SetFolder("assets");
    }
    static std::string Svg(const char* fill) {
        return std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40"><rect width="40" )"
                           R"(height="40" fill=")") +
               fill + R"("/></svg>)";
    }
    fhtest::TempFolder folder{"lazy-art"};
    const fs::path root = folder.path();
};

TEST_F(LazyArtTest, LoadingTheTablesQueuesNoRastersAndArtAskedForLaterDraws) {
    const uint64_t before = engine::TextureRasterizer::queuedCount();
    TexturePool pool;
    pool.LoadAllTextures();
    SpriteCache* cache = SpriteCache::Instance();
    cache->Init();
    EXPECT_EQ(pool.mTextureDic.size(), 49u);
    EXPECT_EQ(cache->sprites.size(), 49u);
    EXPECT_EQ(engine::TextureRasterizer::queuedCount(), before) << "art nobody asked for was queued";
    for (const auto& sprite : cache->sprites) EXPECT_FALSE(sprite->texture()->prefetching()) << sprite->name();

    // Asked for by name: made ahead once, however often it is asked for; the others stay untouched.
    auto back = cache->GetSprite("red_back");
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->texture()->prefetching());
    cache->GetSprite("red_back");
    ASSERT_NE(pool.GetTexture("red_back"), nullptr);
    EXPECT_EQ(engine::TextureRasterizer::queuedCount(), before + 1);
    EXPECT_EQ(pool.GetTexture("t3_c5"), cache->GetSprite("t3_c5")->texture()) << "one texture per file";
    EXPECT_EQ(engine::TextureRasterizer::queuedCount(), before + 2);

    // A scene naming a loaded file by path asks for it as well.
    engine::SpriteLoader::Load("Textures/UI/Themes/1/t1_c2");
    EXPECT_EQ(engine::TextureRasterizer::queuedCount(), before + 3);

    // Drawn: the one asked for, and one never asked for (rasterized when first drawn).
    engine::GameObject* canvas = Overlay();
    engine::GameObject* left = Box(canvas, "back", -200, 0, 40, 40, engine::Color::White());
    left->GetComponent<engine::Image>()->SetSprite(back);
    engine::GameObject* right = Box(canvas, "late", 200, 0, 40, 40, engine::Color::White());
    auto never =
        std::find_if(cache->sprites.begin(), cache->sprites.end(), [](const auto& s) { return s->name() == "t5_c7"; });
    ASSERT_NE(never, cache->sprites.end());
    EXPECT_FALSE((*never)->texture()->prefetching());
    right->GetComponent<engine::Image>()->SetSprite(*never);
    DrawFrame();
    const engine::Color red = Pixel(160, 640), blue = Pixel(560, 640);
    EXPECT_GT(red.r, 0.9f);
    EXPECT_LT(red.b, 0.1f);
    EXPECT_GT(blue.b, 0.9f);
    EXPECT_LT(blue.r, 0.1f);
    EXPECT_EQ(back->texture()->rasterCount(), 1u);
    EXPECT_FALSE(back->texture()->prefetching()) << "the raster made ahead was the one drawn";
}

}  // namespace
}  // namespace VantorGame
