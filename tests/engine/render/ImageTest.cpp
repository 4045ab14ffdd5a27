// Images: slicing, filling, aspect, tint; vector art rasterized at the drawn size; the sprite loader.
#include <cstring>
#include <filesystem>
#include <fstream>

#include "RenderFixture.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteLoader.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureRasterCache.h"
#include "engine/render/TextureRasterizer.h"

#include <SDL2/SDL_image.h>

namespace engine::test {
namespace {

// A square bitmap: an 8-pixel red frame around a blue centre.
std::shared_ptr<Texture> FramedTexture() {
    // The bytes start at zero and green is never written, so the frame is pure red and the centre
    // pure blue.
    std::vector<uint8_t> px(32 * 32 * 4);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // Columns and rows 8 to 23 form the centre, leaving 8 pixels of frame on each side.
            const bool edge = x < 8 || y < 8 || x >= 24 || y >= 24;
            uint8_t* p = &px[static_cast<size_t>((y * 32 + x) * 4)];
            p[0] = edge ? 255 : 0;
            p[2] = edge ? 0 : 255;
            p[3] = 255;
        }
    return Texture::FromPixels(32, 32, px.data(), "framed");
}

constexpr const char* kSquareSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="50" height="50"><rect width="50" height="50" fill="#00ff00"/></svg>)";

class ImageTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        renderer().SetFallbackClearColor(kBlack);
        canvas = Overlay();
        box = Box(canvas, "img", 0, 0, 200, 100, Color::White());  // screen x 260..460, y 590..690
        image = box->GetComponent<Image>();
    }
    GameObject* canvas = nullptr;
    GameObject* box = nullptr;
    Image* image = nullptr;
};

TEST_F(ImageTest, SlicedKeepsItsBordersWhileSimpleStretchesThem) {
    auto sprite = std::make_shared<Sprite>(FramedTexture(), Rect{0, 0, 32, 32}, Vector2{0.5f, 0.5f}, 100.0f,
                                           Sprite::Border{8, 8, 8, 8});
    image->SetSprite(sprite);
    image->SetType(Image::Type::Sliced);
    DrawFrame();
    EXPECT_TRUE(Near(Pixel(260 + 4, 640), kRed));
    EXPECT_TRUE(Near(Pixel(260 + 20, 640), kBlue));  // past the 8-unit border
    EXPECT_TRUE(Near(Pixel(360, 590 + 4), kRed));
    EXPECT_TRUE(Near(Pixel(460 - 4, 690 - 4), kRed));
    // With the centre left out only the frame is drawn, so the clear colour shows through the
    // middle.
    image->SetFillCenter(false);
    DrawFrame();
    EXPECT_TRUE(Near(Pixel(360, 640), kBlack));

    image->SetType(Image::Type::Simple);  // the border scales with the picture: 200/32 × 8 = 50
    DrawFrame();
    EXPECT_TRUE(Near(Pixel(260 + 20, 640), kRed));
    // 60 pixels in is source column 60 / 6.25 = 9.6, just past the frame. The centre is still
    // switched off here, so the blue also shows that this setting does not affect a simple image.
    EXPECT_TRUE(Near(Pixel(260 + 60, 640), kBlue));
}

// A yellow plate with rounded corners, sliced 20 pixels in from each side, as the buttons are.
constexpr const char* kPlateSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48"><rect x="1" y="1" width="46" height="46" rx="16" fill="#ffcc00"/></svg>)";

// Below a scale of 1 the slices' edges fall between raster pixels; the pieces must still meet on
// whole pixels and repeat only their own slice's pixels, so nothing dark runs through the plate.
TEST_F(ImageTest, AStretchedSlicedPlateHasNoSeamsAtFractionalScales) {
    auto tex = Texture::LoadMemory(kPlateSvg, std::strlen(kPlateSvg), "plate.svg");
    ASSERT_TRUE(tex);
    image->SetSprite(
        std::make_shared<Sprite>(tex, Rect{0, 0, 48, 48}, Vector2{0.5f, 0.5f}, 100.0f, Sprite::Border{20, 20, 20, 20}));
    image->SetType(Image::Type::Sliced);
    const Color yellow{1, 0.8f, 0, 1};
    for (float scale : {0.82f, 0.83f, 0.7f, 0.91f, 1.37f}) {
        box->transform()->SetLocalScale({scale, scale, 1});
        for (Vector2 size : {Vector2{300, 56}, Vector2{116, 56}, Vector2{57, 91}})
            for (float shift : {0.f, 0.3f, 0.55f, 0.8f}) {  // where the plate falls between pixels
                SCOPED_TRACE(testing::Message()
                             << "scale " << scale << ", " << size.x << " x " << size.y << ", shift " << shift);
                RT(box)->SetSizeDelta(size);
                RT(box)->SetAnchoredPosition({shift, shift});
                DrawFrame();
                DrawFrame();  // the raster for the new scale
                const int w = static_cast<int>(size.x * scale), h = static_cast<int>(size.y * scale);
                const int left = 360 - w / 2, top = 640 - h / 2;
                // Lines through the corner slices and the middle, inside the rounded corners.
                for (int y : {top + 14, 640, top + h - 14})
                    for (int x = left + 5; x < left + w - 5; ++x)
                        ASSERT_TRUE(Near(Pixel(x, y), yellow, 0.04f)) << "column " << x - left << " of " << w;
                for (int x : {left + 14, 360, left + w - 14})
                    for (int y = top + 5; y < top + h - 5; ++y)
                        ASSERT_TRUE(Near(Pixel(x, y), yellow, 0.04f)) << "row " << y - top << " of " << h;
            }
    }
}

TEST_F(ImageTest, FilledDrawsAFractionFromItsOrigin) {
    image->SetSprite(Sprite::Create(FramedTexture()));
    image->SetType(Image::Type::Filled);
    // The default method fills across from the left, so half of the box is x 260 to 360: 300 is
    // drawn and 420 is not. Origin 1 swaps the two sides.
    image->SetFillAmount(0.5f);
    DrawFrame();
    // The checks ask only whether something was drawn, since a filled part may show either the
    // frame or the centre.
    EXPECT_FALSE(Near(Pixel(300, 640), kBlack));
    EXPECT_TRUE(Near(Pixel(420, 640), kBlack));
    image->SetFillOrigin(1);
    DrawFrame();
    EXPECT_TRUE(Near(Pixel(300, 640), kBlack));
    EXPECT_FALSE(Near(Pixel(420, 640), kBlack));
    image->SetFillMethod(Image::FillMethod::Vertical);
    image->SetFillOrigin(0);  // from the bottom
    DrawFrame();
    EXPECT_TRUE(Near(Pixel(360, 600), kBlack));
    // The lower half is y 640 to 690, as screen y grows downwards.
    EXPECT_FALSE(Near(Pixel(360, 680), kBlack));
}

TEST_F(ImageTest, PreserveAspectFitsTheSpriteInsideTheRectangle) {
    image->SetSprite(Sprite::Create(FramedTexture()));  // square in a 200 × 100 box
    image->SetPreserveAspect(true);
    DrawFrame();
    EXPECT_TRUE(Near(Pixel(270, 640), kBlack));
    // The square fits the height and becomes 100 × 100, spanning x 310 to 410. Its frame is 8 ×
    // 100 / 32 = 25 pixels wide, so 314 lies in it, while 270 is in the empty part of the box.
    EXPECT_TRUE(Near(Pixel(360 - 46, 640), kRed));
}

TEST_F(ImageTest, TintMultipliesAndNoSpriteFillsWithTheColour) {
    image->SetColor({1, 1, 0, 1});
    DrawFrame();
    EXPECT_TRUE(Near(Pixel(360, 640), {1, 1, 0, 1}));
    image->SetSprite(Sprite::Create(FramedTexture()));
    image->SetColor({0.5f, 1, 1, 1});
    DrawFrame();
    // The probe is two pixels in from the corner, on the red frame. Red 1 × 0.5 gives 0.5, and the
    // full green and blue tint has nothing to multiply.
    EXPECT_TRUE(Near(Pixel(262, 592), {0.5f, 0, 0, 1}));
}

TEST_F(ImageTest, VectorArtIsRasterizedAgainOnlyOnceANewSizeHolds) {
    auto tex = Texture::LoadMemory(kSquareSvg, std::strlen(kSquareSvg), "square.svg");
    ASSERT_TRUE(tex && tex->isVector());
    // The size comes from the picture's own markup and is known before anything is drawn.
    EXPECT_EQ(tex->width(), 50);
    image->SetSprite(Sprite::Create(tex));
    RT(box)->SetSizeDelta({50, 50});
    DrawFrame();
    EXPECT_EQ(tex->rasterCount(), 1u);
    EXPECT_TRUE(Near(Pixel(360, 640), {0, 1, 0, 1}));

    // An animation passing through sizes keeps drawing the raster in hand.
    for (float s : {60.f, 70.f, 80.f, 90.f}) {
        RT(box)->SetSizeDelta({s, s});
        DrawFrame();
    }
    EXPECT_EQ(tex->rasterCount(), 1u);
    // At 90 units the box reaches 45 from the centre. The probe at 40 would miss it if the 50-unit
    // raster were drawn unscaled.
    EXPECT_TRUE(Near(Pixel(360 + 40, 640), {0, 1, 0, 1}));  // scaled, still covering the box
    DrawFrame();                                            // the size held for a second frame
    EXPECT_EQ(tex->rasterCount(), 2u);
    RT(box)->SetSizeDelta({50, 50});
    DrawFrame();
    EXPECT_EQ(tex->rasterCount(), 2u);  // the first raster is reused
}

TEST_F(ImageTest, SpriteLoaderFindsFilesAndHonoursTheHook) {
    namespace fs = std::filesystem;
    const fs::path root = fs::path(TempPath("assets"));
    fs::create_directories(root / "Textures/UI");
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before the loader looks for it.
    std::ofstream(root / "Textures/UI/square.svg") << kSquareSvg;
    SpriteLoader::SetFolder(root.string());

    auto sprite = SpriteLoader::Load("Textures/UI/square");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->name(), "square");
    EXPECT_EQ(sprite->size(), Vector2(50, 50));
    // The same pointer must come back, not an equal copy.
    EXPECT_EQ(SpriteLoader::Load("Textures/UI/square"), sprite);  // shared

    Log::CaptureStart();
    EXPECT_EQ(SpriteLoader::Load("Textures/UI/nothing"), nullptr);
    EXPECT_EQ(SpriteLoader::Load("Textures/UI/nothing"), nullptr);
    const std::string log = Log::CaptureStop();
    EXPECT_NE(log.find("Textures/UI/nothing"), std::string::npos);
    // The first and last places where the path occurs are the same, so two failed loads wrote it
    // only once.
    EXPECT_EQ(log.find("Textures/UI/nothing"), log.rfind("Textures/UI/nothing"));  // once

    SpriteLoader::Set([&](std::string_view path) { return path == "x" ? sprite : nullptr; });
    EXPECT_EQ(SpriteLoader::Load("x"), sprite);
    // The hook replaces the folder search entirely: even a path that loaded before now gives
    // nothing.
    EXPECT_EQ(SpriteLoader::Load("Textures/UI/square"), nullptr);
    // The loader's settings outlive the test, and the hook refers to a local sprite, so it has to
    // be removed before that sprite goes away.
    SpriteLoader::Set(nullptr);
    SpriteLoader::SetFolder("assets");
}

// Nonsense bytes, markup cut short and a missing file all give null instead of a half-made
// texture, and the log must not stay empty.
TEST_F(ImageTest, UnreadablePicturesGiveNoTexture) {
    Log::CaptureStart();
    EXPECT_EQ(Texture::LoadMemory("not a picture", 13, "x.png"), nullptr);
    EXPECT_EQ(Texture::LoadMemory("<svg", 4, "x.svg"), nullptr);
    EXPECT_EQ(Texture::LoadFile(TempPath("missing.png")), nullptr);
    EXPECT_FALSE(Log::CaptureStop().empty());
}

// Large art mostly off the screen is rasterized in part, and the part is drawn exactly as the whole
// art's raster would be; once what is seen leaves the part, the art is made whole.
TEST_F(ImageTest, LargeArtMostlyOffTheScreenIsRasterizedInPartAsTheWholeWouldBe) {
    // Thin lines at fractional places in a view box half the document's size: a part framed a
    // pixel off, or scaled, shows along every line.
    std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="1280" height="1280" viewBox="0 0 640 640">)"
                      R"(<rect width="640" height="640" fill="#203040"/>)";
    for (int i = 0; i < 64; ++i) {
        const std::string at = std::to_string(i * 10 + 3.3);
        svg += R"(<rect x=")" + at + R"(" y="0" width="1.3" height="640" fill="#ff8000"/>)";
        svg += R"(<rect x="0" y=")" + at + R"(" width="640" height="0.7" fill="#00c0ff"/>)";
    }
    svg += "</svg>";
    SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* drawn = IMG_LoadSizedSVG_RW(source, 1280, 1280);
    SDL_RWclose(source);  // the sized reader leaves its source open
    ASSERT_NE(drawn, nullptr);
    SDL_Surface* whole = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(drawn);
    ASSERT_TRUE(whole && whole->w == 1280 && whole->h == 1280);

    const auto cache = std::filesystem::path(TempPath("part-cache"));
    std::filesystem::remove_all(cache);
    TextureRasterCache::SetFolder(cache.string());
    auto tex = Texture::LoadMemory(svg.data(), svg.size(), "large.svg");
    ASSERT_TRUE(tex);
    image->SetSprite(Sprite::Create(tex));
    RT(box)->SetSizeDelta({1280, 1280});  // drawn unscaled, from screen x -280: 720 of its 1280 columns seen

    // Screen pixels unlike the whole raster's, with the art's left edge at screen x `left`.
    auto unlike = [&](int left) {
        const std::string shot = TempPath("part.png");
        EXPECT_TRUE(window().SavePng(shot));
        SDL_Surface* loaded = IMG_Load(shot.c_str());
        SDL_Surface* screen = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
        if (loaded) SDL_FreeSurface(loaded);
        if (!screen) return -1;
        int n = 0;
        for (int y = 0; y < screen->h; ++y)
            for (int x = std::max(0, left); x < std::min(screen->w, left + 1280); ++x) {
                const auto* p = static_cast<const uint8_t*>(screen->pixels) + y * screen->pitch + x * 4;
                const auto* q = static_cast<const uint8_t*>(whole->pixels) + y * whole->pitch + (x - left) * 4;
                for (int c = 0; c < 3; ++c)
                    if (std::abs(p[c] - q[c]) > 3) {
                        ++n;
                        break;
                    }
            }
        SDL_FreeSurface(screen);
        return n;
    };
    DrawFrame();
    EXPECT_EQ(unlike(-280), 0);
    TextureRasterizer::Drain();
    std::vector<std::string> kept;
    for (const auto& e : std::filesystem::directory_iterator(cache)) kept.push_back(e.path().filename().string());
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_NE(kept[0].find("-768x1280."), std::string::npos) << kept[0] << ": the columns seen, to a 64-pixel grid";

    RT(box)->SetAnchoredPosition({200, 0});  // columns 80 to 800 seen: outside the part
    DrawFrame();
    DrawFrame();
    EXPECT_EQ(unlike(-80), 0);
    TextureRasterCache::SetFolder({});
    SDL_FreeSurface(whole);
}

TEST_F(ImageTest, FramesThatDoNotWaitForRastersDrawTheArtOnceAWorkerHasMadeIt) {
    Texture::SetFramesWaitForRasters(false);
    auto tex = Texture::LoadMemory(kSquareSvg, std::strlen(kSquareSvg), "square.svg");
    ASSERT_TRUE(tex);
    image->SetSprite(Sprite::Create(tex));
    RT(box)->SetSizeDelta({70, 70});  // not the size made ahead: a worker starts on it when first drawn
    bool drawn = false;
    for (int frame = 0; frame < 20 && !drawn; ++frame) {
        DrawFrame();
        drawn = Near(Pixel(360 + 30, 640), {0, 1, 0, 1});
        if (!drawn) {
            EXPECT_TRUE(Texture::rastersAwaited());
            TextureRasterizer::Drain();
        }
    }
    Texture::SetFramesWaitForRasters(true);
    EXPECT_TRUE(drawn);
    DrawFrame();
    DrawFrame();
    EXPECT_FALSE(Texture::rastersAwaited());
    EXPECT_EQ(tex->rasterCount(), 1u);
}

}  // namespace
}  // namespace engine::test
