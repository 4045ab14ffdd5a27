// Pictures are sized from their headers before decoding: huge, cut short and non-pictures are refused and logged.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/ImageHeader.h"
#include "engine/render/Texture.h"
#include "tests/support/TempFolder.h"

namespace engine::test {
namespace {

using Bytes = std::vector<uint8_t>;
using Format = ImageHeader::Format;

// Most significant byte first, the order PNG stores its numbers in: 13 becomes 00 00 00 0D.
void Be32(Bytes& b, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) b.push_back(static_cast<uint8_t>(v >> s));
}
// Least significant byte first, keeping only the low bytes asked for: 19999 (0x4E1F) in three
// bytes is 1F 4E 00.
void Le(Bytes& b, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
Bytes Text(std::string_view s) { return Bytes(s.begin(), s.end()); }
Bytes Cut(Bytes b, size_t n) {
    b.resize(n);
    return b;
}

// The first bytes of a PNG: signature and IHDR claiming the size (no pixels follow).
Bytes PngHeader(uint32_t w, uint32_t h) {
    Bytes b = Text("\x89PNG\r\n\x1a\n");
    // The IHDR length counts the data alone, 4 + 4 + 5 = 13, without the chunk's type and
    // checksum.
    Be32(b, 13);
    for (char c : std::string("IHDR")) b.push_back(static_cast<uint8_t>(c));
    Be32(b, w);
    Be32(b, h);
    // Eight bits a channel and colour type 6 (RGBA), then compression, filter and interlace at 0.
    // The last four bytes only fill the checksum's place, so the cases need a reader that takes
    // the size without verifying it.
    b.insert(b.end(), {8, 6, 0, 0, 0, 0, 0, 0, 0});
    return b;
}
// A JPEG start: SOI, an APP0 segment to skip, then a baseline frame header.
Bytes JpegHeader(uint16_t w, uint16_t h) {
    // Segment lengths count their own two bytes: 0x0006 is 2 plus the four letters, so stepping
    // over the segment lands on FF C0. The frame's 0x0011 is 17: 2 for itself, 1 for precision, 4
    // for the sizes, 1 for the component count and 9 for three components.
    Bytes b{0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x06, 'J', 'F', 'I', 'F', 0xFF, 0xFF, 0xC0, 0x00, 0x11, 8};
    // JPEG stores the height before the width, both with the high byte first.
    b.insert(b.end(), {static_cast<uint8_t>(h >> 8), static_cast<uint8_t>(h), static_cast<uint8_t>(w >> 8),
                       static_cast<uint8_t>(w), 3});
    b.resize(b.size() + 9);
    return b;
}
// A negative height marks rows stored from the top. The cast to unsigned keeps its bit pattern, so
// -200 is written as 38 FF FF FF.
Bytes BmpHeader(int32_t w, int32_t h) {
    Bytes b = Text("BM");
    b.resize(14);
    Le(b, 40, 4);
    Le(b, static_cast<uint32_t>(w), 4);
    Le(b, static_cast<uint32_t>(h), 4);
    // 14 bytes of file header and 40 of info header make 54; the fields past the height stay zero.
    b.resize(54);
    return b;
}
Bytes GifHeader(uint16_t w, uint16_t h) {
    Bytes b = Text("GIF89a");
    Le(b, w, 2);
    Le(b, h, 2);
    b.resize(13);
    return b;
}
Bytes WebPExtendedHeader(uint32_t w, uint32_t h) {
    Bytes b = Text("RIFF");
    // The RIFF size counts what follows it: 4 for WEBP, 8 for the VP8X chunk's name and length, 10
    // for its data.
    Le(b, 22, 4);
    for (char c : std::string("WEBPVP8X")) b.push_back(static_cast<uint8_t>(c));
    Le(b, 10, 4);
    Le(b, 0, 4);
    // The format stores each side less one in 24 bits, so 20000 is written as 19999. A side of 0
    // would wrap round to the largest value.
    Le(b, w - 1, 3);
    Le(b, h - 1, 3);
    return b;
}

struct HeaderCase {
    const char* what;
    Bytes bytes;
    const char* name;
    Format format;
    int width, height;  // 0: refused
    const char* problem;
};

TEST(ImageHeader, SizesComeFromTheHeaderAndHugeOrBrokenPicturesAreRefused) {
    // Sides of 4096 pass while 4800 is refused. SVG units become pixels at 96 to the inch, so 72pt
    // is 72 * 96 / 72 = 96 and 50in is 4800. A width in percent gives no size of its own, and the
    // view box decides.
    const std::vector<HeaderCase> cases{
        {"png", PngHeader(640, 480), "a.png", Format::Png, 640, 480, ""},
        {"png at the limit", PngHeader(4096, 4096), "a.png", Format::Png, 4096, 4096, ""},
        {"png 20000 square", PngHeader(20000, 20000), "a.png", Format::Png, 0, 0, "20000x20000"},
        {"png one pixel high, very wide", PngHeader(0xFFFFFFFF, 1), "a.png", Format::Png, 0, 0, "more than"},
        {"png of no size", PngHeader(0, 10), "a.png", Format::Png, 0, 0, "no size"},
        {"png cut short", Cut(PngHeader(10, 10), 12), "a.png", Format::Png, 0, 0, "cut short"},
        {"jpeg after an app segment", JpegHeader(1200, 900), "a.jpg", Format::Jpeg, 1200, 900, ""},
        {"jpeg 20000 square", JpegHeader(20000, 20000), "a.jpg", Format::Jpeg, 0, 0, "20000x20000"},
        {"jpeg with no frame", Bytes{0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10}, "a.jpg", Format::Jpeg, 0, 0, "cut short"},
        {"bmp rows from the top", BmpHeader(300, -200), "a.bmp", Format::Bmp, 300, 200, ""},
        {"bmp 20000 square", BmpHeader(20000, 20000), "a.bmp", Format::Bmp, 0, 0, "20000x20000"},
        {"gif", GifHeader(64, 32), "a.gif", Format::Gif, 64, 32, ""},
        {"webp 20000 square", WebPExtendedHeader(20000, 20000), "a.webp", Format::WebP, 0, 0, "20000x20000"},
        {"webp", WebPExtendedHeader(100, 50), "a.webp", Format::WebP, 100, 50, ""},
        {"text", Text("hello, this is not a picture"), "a.png", Format::Unknown, 0, 0, "not a picture"},
        {"svg in px and pt", Text(R"(<?xml version="1.0"?><svg xmlns="x" width="96px" height='72pt'>)"), "a.svg",
         Format::Svg, 96, 96, ""},
        {"svg by its view box", Text(R"(<svg viewBox="0 0 1280,720" width="100%">)"), "a.SVG", Format::Svg, 1280, 720,
         ""},
        {"svg 20000 square", Text(R"(<svg width="20000" height="20000"></svg>)"), "a.svg", Format::Svg, 0, 0,
         "20000x20000"},
        {"svg in inches", Text(R"(<svg width="50in" height="50in">)"), "a.svg", Format::Svg, 0, 0, "4800x4800"},
        {"svg with no size", Text(R"(<svg xmlns="x"><rect width="5" height="5"/></svg>)"), "a.svg", Format::Svg, 0, 0,
         "no size"},
        {"svg tag cut short", Text(R"(<svg width="10" hei)"), "a.svg", Format::Svg, 0, 0, "cut short"},
        {"not svg at all", Text("<html><svgfoo/></html>"), "a.svg", Format::Svg, 0, 0, "not vector art"},
    };
    for (const HeaderCase& c : cases) {
        SCOPED_TRACE(c.what);
        const ImageHeader h = ImageHeader::Read(c.bytes.data(), c.bytes.size(), c.name);
        EXPECT_EQ(h.format, c.format);
        EXPECT_EQ(h.ok(), c.width > 0) << h.problem;
        // Accepted rows have an empty problem, which find locates in any string, so this line
        // tests the message only for refused rows.
        EXPECT_NE(h.problem.find(c.problem), std::string::npos) << h.problem;
        if (c.width > 0) {
            EXPECT_EQ(h.width, c.width);
            EXPECT_EQ(h.height, c.height);
        }
    }
    EXPECT_FALSE(ImageHeader::Read(nullptr, 100, "a.png").ok());
}

// A small real PNG, encoded by the picture library (through a file in the folder).
Bytes RealPng(const std::filesystem::path& folder, int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 10, 200, 30, 255));
    const std::string path = (folder / "real.png").string();
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(TextureLoad, RefusedFilesGiveNoTextureAndOneLogLineNamingThem) {
    const fhtest::TempFolder folder("texture-load");
    const std::filesystem::path& dir = folder.path();
    const Bytes png = RealPng(dir, 8, 6);
    // Had the encoder written nothing, RealPng would have returned no bytes; the test stops here
    // instead of blaming the loader.
    ASSERT_GT(png.size(), 40u);
    struct FileCase {
        const char* file;
        Bytes bytes;
        const char* logged;  // nullptr: loads
    };
    // Half of the real PNG must fail as "cannot be read", not as the "cut short" of a header that
    // ends too early.
    const std::vector<FileCase> cases{
        {"fine.png", png, nullptr},
        {"huge.png", PngHeader(20000, 20000), "20000x20000"},
        {"cut.png", Cut(png, png.size() / 2), "cannot be read"},
        {"notes.png", Text("shopping list: eggs, milk"), "not a picture"},
        {"huge.svg", Text(R"(<svg width="20000" height="20000"><rect width="1" height="1"/></svg>)"), "20000x20000"},
        {"named.jpg", png, nullptr},  // the header, not the name, tells bitmaps apart
    };
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.file);
        const auto path = (dir / c.file).string();
        // The stream is a temporary, closed at the end of the statement, so the file is complete
        // before LoadFile opens it.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(c.bytes.data()), static_cast<std::streamsize>(c.bytes.size()));
        // The capture wraps the load alone, so the newline count below sees only what was logged
        // during it.
        Log::CaptureStart();
        auto texture = Texture::LoadFile(path);
        const std::string log = Log::CaptureStop();
        if (!c.logged) {
            ASSERT_NE(texture, nullptr) << log;
            EXPECT_EQ(texture->width(), 8);
            EXPECT_EQ(texture->height(), 6);
            continue;
        }
        EXPECT_EQ(texture, nullptr);
        EXPECT_NE(log.find(c.file), std::string::npos) << log;
        EXPECT_NE(log.find(c.logged), std::string::npos) << log;
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    }
}

}  // namespace
}  // namespace engine::test
