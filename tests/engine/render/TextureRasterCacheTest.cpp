// Rasters of vector art kept between runs: used when sound, ignored and rebuilt when damaged, capped; workers in parallel.
#include <filesystem>
#include <fstream>
#include <thread>

#include "RenderFixture.h"
#include "engine/core/Log.h"
#include "engine/render/TextureRasterCache.h"
#include "engine/render/TextureRasterizer.h"
#include "tests/support/TempFolder.h"

namespace engine::test {
namespace {

namespace fs = std::filesystem;

const std::string kGreenSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="50" height="40"><rect width="50" height="40" fill="#00ff00"/></svg>)";

class TextureRasterCacheTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        TextureRasterCache::SetFolder(folder.string());
        hash = TextureRasterCache::Hash(kGreenSvg.data(), kGreenSvg.size());
        file = TextureRasterCache::PathOf(hash, 50, 40);
    }
    void TearDown() override {
        TextureRasterizer::Drain();
        TextureRasterCache::SetFolder({});
        TextureRasterCache::SetSizeCap(uint64_t{64} << 20);
    }
    // Loads the art afresh (as a new run would) and draws it unscaled in the middle of the screen.
    Color DrawArt() {
        GameObject* canvas = Overlay();
        GameObject* box = Box(canvas, "art", 0, 0, 50, 40, Color::White());
        box->GetComponent<Image>()->SetSprite(
            Sprite::Create(Texture::LoadMemory(kGreenSvg.data(), kGreenSvg.size(), "art.svg")));
        DrawFrame();
        const Color c = Pixel(360, 640);
        GameObject::Destroy(canvas);
        TextureRasterizer::Drain();  // the cache file is written by a worker
        return c;
    }
    static TextureRasterCache::Pixels Filled(int w, int h, uint32_t argb) {
        return {w, h, std::vector<uint32_t>(static_cast<size_t>(w) * h, argb)};
    }
    fhtest::TempFolder cache{"rasters"};
    const fs::path folder = cache.path();
    uint64_t hash = 0;
    std::string file;
};

TEST_F(TextureRasterCacheTest, ASoundFileIsDrawnAsItIsAndADamagedOneIsIgnoredAndMadeAgain) {
    EXPECT_TRUE(Near(DrawArt(), kGreen));
    ASSERT_TRUE(fs::exists(file));
    const auto written = TextureRasterCache::Read(hash, 50, 40);
    ASSERT_TRUE(written);
    EXPECT_EQ(written->argb[20 * 50 + 25], 0xFF00FF00u);

    // A sound file is taken as it is: a red one of this art and size is what gets drawn.
    ASSERT_TRUE(TextureRasterCache::Write(hash, Filled(50, 40, 0xFFFF0000u)));
    EXPECT_TRUE(Near(DrawArt(), kRed));

    struct Damage {
        const char* what;
        void (*apply)(const std::string& path);
    };
    const Damage damages[] = {
        {"a pixel changed",
         [](const std::string& p) {
             std::fstream f(p, std::ios::in | std::ios::out | std::ios::binary);
             f.seekp(-7, std::ios::end);
             f.put('\x12');
         }},
        {"cut short", [](const std::string& p) { fs::resize_file(p, fs::file_size(p) / 2); }},
        {"bytes added", [](const std::string& p) { std::ofstream(p, std::ios::app | std::ios::binary) << "xyz"; }},
        {"header only", [](const std::string& p) { fs::resize_file(p, 20); }},
        {"another file", [](const std::string& p) { std::ofstream(p, std::ios::trunc) << "not a raster at all"; }},
    };
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.what);
        ASSERT_TRUE(TextureRasterCache::Write(hash, Filled(50, 40, 0xFFFF0000u)));
        d.apply(file);
        Log::CaptureStart();
        EXPECT_TRUE(Near(DrawArt(), kGreen));
        const std::string log = Log::CaptureStop();
        EXPECT_NE(log.find("is ignored and made again"), std::string::npos) << log;
        const auto remade = TextureRasterCache::Read(hash, 50, 40);
        ASSERT_TRUE(remade);
        EXPECT_EQ(remade->argb[0], 0xFF00FF00u);
    }

    // Another size of the same art is a file of its own.
    EXPECT_FALSE(TextureRasterCache::Read(hash, 100, 80));
    // Art that cannot be drawn gives no pixels and no file.
    auto broken = std::make_shared<const std::vector<uint8_t>>(3, uint8_t{'x'});
    EXPECT_EQ(TextureRasterizer::Run(broken, 2, 10, 10).width, 0);
    EXPECT_FALSE(fs::exists(TextureRasterCache::PathOf(2, 10, 10)));
}

TEST_F(TextureRasterCacheTest, TheOldestFilesGoWhenTheCapIsPassedAndNothingIsKeptWithoutAFolder) {
    const uint64_t one = 48 + 64 * 64 * 4;
    TextureRasterCache::SetSizeCap(3 * one);
    for (uint64_t art = 1; art <= 5; ++art) {
        ASSERT_TRUE(TextureRasterCache::Write(art, Filled(64, 64, 0xFF0000FFu)));
        fs::last_write_time(TextureRasterCache::PathOf(art, 64, 64),
                            fs::file_time_type::clock::now() - std::chrono::hours(10 - art));
    }
    for (uint64_t art = 1; art <= 5; ++art) EXPECT_EQ(TextureRasterCache::Read(art, 64, 64).has_value(), art >= 3);
    EXPECT_FALSE(TextureRasterCache::Write(9, Filled(128, 128, 0)));  // larger than the whole cap

    TextureRasterCache::SetFolder({});
    EXPECT_FALSE(TextureRasterCache::Write(1, Filled(4, 4, 0)));
    EXPECT_FALSE(TextureRasterCache::Read(3, 64, 64));
    EXPECT_TRUE(Near(DrawArt(), kGreen));
}

TEST(TextureRasterizer, ManyRastersAtOnceOnWorkersAndCallersComeOutWhole) {
    TextureRasterCache::SetFolder({});
    auto art = std::make_shared<const std::vector<uint8_t>>(kGreenSvg.begin(), kGreenSvg.end());
    std::vector<TextureRasterizer::JobPtr> jobs;
    for (int i = 0; i < 48; ++i) jobs.push_back(TextureRasterizer::Start(art, 1, 50 + i, 40 + i));
    // Four callers take them while the workers run, as the main thread does for a frame's art.
    std::vector<std::thread> callers;
    std::atomic<int> whole{0};
    for (int t = 0; t < 4; ++t)
        callers.emplace_back([&, t] {
            for (size_t i = static_cast<size_t>(t); i < jobs.size(); i += 4) {
                auto px = TextureRasterizer::Take(jobs[i]);
                // The art keeps its proportions in about the size asked for (the library rounds up).
                const int w = 50 + static_cast<int>(i), h = 40 + static_cast<int>(i);
                if (px.width > 0 && px.width <= w + 1 && px.height <= h + 1 &&
                    px.argb.size() == static_cast<size_t>(px.width) * static_cast<size_t>(px.height) &&
                    px.argb[static_cast<size_t>(px.height / 2) * static_cast<size_t>(px.width) +
                            static_cast<size_t>(px.width / 2)] == 0xFF00FF00u)
                    ++whole;
            }
        });
    for (auto& c : callers) c.join();
    EXPECT_EQ(whole, 48);
    EXPECT_GE(TextureRasterizer::workerCount(), 1);

    auto dropped = TextureRasterizer::Start(art, 1, 30, 24);
    TextureRasterizer::Discard(dropped);
    EXPECT_EQ(TextureRasterizer::Take(dropped).width, 0);
}

}  // namespace
}  // namespace engine::test
