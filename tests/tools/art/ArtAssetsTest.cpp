// The committed card art, theme table and table sounds: every sprite a theme row names exists
// and rasterizes with the game's SVG reader, and every sound is a short, soft 16-bit mono clip.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/tools/art/ArtFiles.h"

namespace {

const fs::path kAssets = ArtFiles::Assets();
const fs::path kUi = ArtFiles::Ui();

std::string ReadText(const fs::path& path) { return ArtFiles::ReadText(path); }

// Every sprite name that the cards, the theme list and the card-back list form from one row.
std::vector<std::string> SpritesOf(const ArtFiles::Row& theme, const std::map<std::string, fs::path>& files) {
    static const char* kSuits[] = {"diamonds", "hearts", "spades", "clubs"};
    const std::string front = theme.at("pokerFront"), colour = theme.at("pokerColor");
    const std::string number = theme.at("pokerNumber");
    const bool portrait = theme.at("portrait") == "1";
    const bool pips = ArtFiles::HasPips(theme, files);
    std::vector<std::string> names = {front + "_front", theme.at("pokerBack") + "_back"};
    for (const char* suit : kSuits) {
        names.push_back(front + "_" + suit);
        names.push_back(colour + "_" + suit);
        if (portrait)
            for (int rank = 11; rank <= 13; ++rank) names.push_back(front + "_" + suit + "_" + std::to_string(rank));
        // A theme with pip pictures has them for every suit and rank up to ten, or a card would
        // fall back to the plain centre picture among its pip cards.
        if (pips)
            for (int rank = 1; rank <= 10; ++rank)
                names.push_back(front + "_" + suit + "_" + ArtFiles::TwoDigits(rank));
    }
    if (portrait) names.push_back(colour + "_hearts_13");
    for (int rank = 1; rank <= 13; ++rank) {
        names.push_back(number + "_red_" + ArtFiles::TwoDigits(rank));
        names.push_back(number + "_black_" + ArtFiles::TwoDigits(rank));
    }
    return names;
}

struct Rendered {
    int w = 0, h = 0;
    int painted = 0;  // pixels that are not (nearly) transparent
};

Rendered Rasterize(const fs::path& svg, int w, int h) {
    Rendered out;
    const ArtFiles::Raster r = ArtFiles::Rasterize(svg, w, h);
    out.w = r.w;
    out.h = r.h;
    for (size_t i = 3; i < r.rgba.size(); i += 4) out.painted += r.rgba[i] > 8;
    return out;
}

// The text of attribute `name` inside one tag, or "" when the tag has none.
std::string Attribute(const std::string& tag, const std::string& name) {
    const std::string key = " " + name + "=\"";
    const size_t at = tag.find(key);
    if (at == std::string::npos) return "";
    const size_t from = at + key.size();
    return tag.substr(from, tag.find('"', from) - from);
}

// The width and height attributes of an SVG's root element.
bool SvgSize(const std::string& text, int* w, int* h) {
    const size_t open = text.find("<svg");
    if (open == std::string::npos) return false;
    const std::string root = text.substr(open, text.find('>', open) - open);
    const std::string width = Attribute(root, "width"), height = Attribute(root, "height");
    if (width.empty() || height.empty()) return false;
    *w = std::stoi(width);
    *h = std::stoi(height);
    return true;
}

// Gradient coordinates written without %: the game's reader takes them as user units even in
// bounding-box units, which paints the gradient's last stop over the whole shape.
std::vector<std::string> UnitlessGradientCoordinates(const std::string& text) {
    std::vector<std::string> found;
    for (const char* kind : {"<linearGradient", "<radialGradient"}) {
        for (size_t at = text.find(kind); at != std::string::npos; at = text.find(kind, at + 1)) {
            const std::string tag = text.substr(at, text.find('>', at) - at);
            for (const char* coord : {"x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy"}) {
                const std::string value = Attribute(tag, coord);
                if (!value.empty() && value.back() != '%') found.push_back(tag);
            }
        }
    }
    return found;
}

TEST(ThemeTable, HasTheThemeColumnsAndADefaultRowWhoseSpritesAllExist) {
    std::vector<std::string> header;
    auto rows = ArtFiles::ReadThemes(&header);
    const auto files = ArtFiles::SpriteFiles();
    EXPECT_EQ(header, (std::vector<std::string>{"id", "pokerFront", "pokerColor", "pokerBack", "background",
                                                "pokerNumber", "thumbnail", "portrait", "deal"}));
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front().at("id"), "1");
    std::set<std::string> ids;
    for (const auto& row : rows) {
        ASSERT_EQ(row.size(), header.size()) << "a short line in the theme table";
        EXPECT_TRUE(ids.insert(row.at("id")).second) << "theme id " << row.at("id") << " twice";
        for (const auto& name : SpritesOf(row, files))
            EXPECT_TRUE(files.count(name)) << "theme " << row.at("id") << " names missing sprite " << name;
        EXPECT_TRUE(fs::exists(kUi / "BG" / (row.at("background") + ".svg")))
            << "theme " << row.at("id") << " names missing backdrop " << row.at("background");
    }
    // The default backdrop setting and the card-back list's first numbers.
    EXPECT_TRUE(fs::exists(kUi / "BG" / "BG01.svg"));
    for (const char* back : {"Card-Back-BG-01", "Card-Back-BG-02"})
        EXPECT_TRUE(fs::exists(kUi / (std::string(back) + ".svg"))) << back;
}

TEST(CardArt, EverySvgUsesOnlyWhatTheRasterizerReadsAndDrawsAtItsScaledSize) {
    // Features the game's SVG reader ignores or gets wrong.
    static const char* kUnsupported[] = {"<text",  "<filter", "<mask",  "<clipPath", "<style",
                                         "<image", "<use",    "class=", "style=",    "href="};
    std::set<std::string> names;
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(kAssets / "Textures")) {
        if (entry.path().extension() != ".svg") continue;
        ++files;
        const std::string name = entry.path().stem().string();
        SCOPED_TRACE(name);
        EXPECT_TRUE(names.insert(name).second) << "two sprites share the name " << name;
        const std::string text = ReadText(entry.path());
        for (const char* feature : kUnsupported) EXPECT_EQ(text.find(feature), std::string::npos) << "uses " << feature;
        EXPECT_EQ(UnitlessGradientCoordinates(text), std::vector<std::string>{});
        int w = 0, h = 0;
        ASSERT_TRUE(SvgSize(text, &w, &h));
        // Large pictures (backdrops) are checked at their own size, sprites at a phone's 2x.
        const int scale = w * h > 200 * 200 ? 1 : 2;
        const Rendered r = Rasterize(entry.path(), w * scale, h * scale);
        EXPECT_EQ(r.w, w * scale) << IMG_GetError();
        EXPECT_EQ(r.h, h * scale);
        EXPECT_GT(r.painted, w * h / 20) << "draws next to nothing";
    }
    EXPECT_GT(files, 50);
}

TEST(CardArt, TheFaceAndBackCoverTheCardWithRoundedCorners) {
    std::vector<std::string> header;
    const auto files = ArtFiles::SpriteFiles();
    std::vector<std::string> names;
    for (const auto& theme : ArtFiles::ReadThemes(&header)) {
        names.push_back(theme.at("pokerFront") + "_front");
        names.push_back(theme.at("pokerBack") + "_back");
    }
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(files.count(name));
        const fs::path path = files.at(name);
        int w = 0, h = 0;
        ASSERT_TRUE(SvgSize(ReadText(path), &w, &h));
        SDL_RWops* rw = SDL_RWFromFile(path.string().c_str(), "rb");
        ASSERT_NE(rw, nullptr);
        SDL_Surface* loaded = IMG_LoadSizedSVG_RW(rw, w * 2, h * 2);
        SDL_RWclose(rw);
        ASSERT_NE(loaded, nullptr);
        SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        auto alpha = [&](int x, int y) { return static_cast<const uint8_t*>(s->pixels)[y * s->pitch + x * 4 + 3]; };
        EXPECT_EQ(alpha(0, 0), 0) << "corner not rounded";
        EXPECT_EQ(alpha(s->w - 1, s->h - 1), 0) << "corner not rounded";
        EXPECT_EQ(alpha(s->w / 2, s->h / 2), 255);
        EXPECT_EQ(alpha(s->w / 2, 1), 255) << "edge not covered";
        EXPECT_EQ(alpha(1, s->h / 2), 255) << "edge not covered";
        SDL_FreeSurface(s);
    }
}

struct Clip {
    const char* file;
    double max_seconds;
};

TEST(TableSounds, EachIsAShortSoftMonoClipThatStartsAndEndsInSilence) {
    const Clip clips[] = {
        {"place_card-wav.wav", 0.15},  {"draw_card1-wav.wav", 0.2}, {"draw_card3-wav.wav", 0.35},
        {"card_error-wav.wav", 0.4},   {"undo.wav", 0.3},           {"new_deal-wav.wav", 0.8},
        {"cardbacksite-wav.wav", 0.3},
    };
    for (const Clip& clip : clips) {
        SCOPED_TRACE(clip.file);
        const fs::path path = kAssets / "Sound" / clip.file;
        ASSERT_TRUE(fs::exists(path));
        EXPECT_LT(fs::file_size(path), 100u * 1024u);
        SDL_AudioSpec spec;
        Uint8* data = nullptr;
        Uint32 bytes = 0;
        ASSERT_NE(SDL_LoadWAV(path.string().c_str(), &spec, &data, &bytes), nullptr) << SDL_GetError();
        EXPECT_EQ(spec.format, AUDIO_S16LSB);
        EXPECT_EQ(spec.channels, 1);
        EXPECT_TRUE(spec.freq == 44100 || spec.freq == 22050) << spec.freq;
        const auto* samples = reinterpret_cast<const int16_t*>(data);
        const size_t n = bytes / 2;
        ASSERT_GT(n, 0u);
        const double seconds = static_cast<double>(n) / spec.freq;
        EXPECT_GT(seconds, 0.04);
        EXPECT_LE(seconds, clip.max_seconds);
        int peak = 0;
        for (size_t i = 0; i < n; ++i) peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
        const double peak_db = 20.0 * std::log10(peak / 32768.0);
        EXPECT_GT(peak_db, -9.0);
        EXPECT_LT(peak_db, -3.0) << "too loud for a card sound";
        // Faded in and out: the first and last fifth of a millisecond stay far below the peak.
        const size_t edge = static_cast<size_t>(spec.freq / 5000);
        for (size_t i = 0; i < edge; ++i) {
            EXPECT_LT(std::abs(static_cast<int>(samples[i])), peak / 4) << "sample " << i;
            EXPECT_LT(std::abs(static_cast<int>(samples[n - 1 - i])), peak / 4);
        }
        SDL_FreeWAV(data);
    }
}

}  // namespace
