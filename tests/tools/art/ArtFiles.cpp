/*
 * Turns the asset folder into data the art tests can compare: text becomes rows, the sprite folder
 * becomes a map from file stem to path, and an SVG becomes a plain RGBA pixel buffer. A theme row
 * supplies name prefixes, and the sprite map then tells which of the names built from them exist.
 * Tests therefore load both once and pass them to the lookups.
 */
#include "tests/tools/art/ArtFiles.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

namespace {

// Splits on bare commas with no quoting, so a cell cannot contain one. "a,,b" gives three cells,
// but "a,b," gives two because getline yields nothing after a final comma.
std::vector<std::string> SplitCsvLine(const std::string& line) {
    std::vector<std::string> cells;
    std::string cell;
    std::istringstream in(line);
    while (std::getline(in, cell, ',')) cells.push_back(cell);
    return cells;
}

}  // namespace

std::string ArtFiles::TwoDigits(int n) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02d", n);
    return digits;
}

const fs::path& ArtFiles::Assets() {
    // A function-local static is built on first call, so constants initialized at namespace scope
    // in other source files can use it whatever their order.
    static const fs::path path = fs::path(FH_SOURCE_DIR) / "assets";
    return path;
}

const fs::path& ArtFiles::Ui() {
    static const fs::path path = Assets() / "Textures" / "UI";
    return path;
}

std::string ArtFiles::ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<ArtFiles::Row> ArtFiles::ReadThemes(std::vector<std::string>* header) {
    std::ifstream in(Assets() / "Levels" / "theme.csv");
    std::string line;
    std::getline(in, line);
    *header = SplitCsvLine(line);
    std::vector<Row> rows;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        auto cells = SplitCsvLine(line);
        Row row;
        // Stops at the shorter of header and line: a short line leaves its last columns out of the
        // row, and extra cells are dropped.
        for (size_t i = 0; i < header->size() && i < cells.size(); ++i) row[(*header)[i]] = cells[i];
        rows.push_back(row);
    }
    return rows;
}

std::map<std::string, fs::path> ArtFiles::SpriteFiles(std::vector<std::string>* twice) {
    std::map<std::string, fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(Ui())) {
        if (entry.path().extension() != ".svg") continue;
        if (!files.emplace(entry.path().stem().string(), entry.path()).second && twice)
            twice->push_back(entry.path().stem().string());
    }
    return files;
}

// One pip picture of any suit and rank is enough, so a partly drawn set also counts as having
// pips.
bool ArtFiles::HasPips(const Row& theme, const std::map<std::string, fs::path>& files) {
    for (const char* suit : {"diamonds", "hearts", "spades", "clubs"})
        for (int rank = 1; rank <= 10; ++rank)
            if (files.count(theme.at("pokerFront") + "_" + suit + "_" + TwoDigits(rank))) return true;
    return false;
}

std::string ArtFiles::CentreSprite(const Row& theme, const std::string& suit, int rank,
                                   const std::map<std::string, fs::path>& files) {
    const std::string plain = theme.at("pokerFront") + "_" + suit;
    // Court ranks depend on the portrait column alone and don't consult the file map.
    if (rank >= 11) return theme.at("portrait") == "1" ? plain + "_" + std::to_string(rank) : plain;
    const std::string pips = plain + "_" + TwoDigits(rank);
    return files.count(pips) ? pips : plain;
}

ArtFiles::Raster ArtFiles::Rasterize(const fs::path& svg, int w, int h) {
    Raster out;
    SDL_RWops* rw = SDL_RWFromFile(svg.string().c_str(), "rb");
    if (!rw) return out;
    SDL_Surface* loaded = IMG_LoadSizedSVG_RW(rw, w, h);
    // The SVG loader leaves the stream open, so it is closed here before the result is checked.
    SDL_RWclose(rw);
    if (!loaded) return out;
    // RGBA32 means the bytes lie in memory as R, G, B, A on either endianness, which puts alpha at
    // offset 3 of each pixel.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!s) return out;
    out.w = s->w;
    out.h = s->h;
    out.rgba.resize(static_cast<size_t>(s->w) * s->h * 4);
    SDL_LockSurface(s);
    // Copied row by row because a surface's pitch may exceed w * 4, while the buffer has no
    // padding.
    for (int y = 0; y < s->h; ++y)
        std::memcpy(&out.rgba[static_cast<size_t>(y) * s->w * 4], static_cast<const uint8_t*>(s->pixels) + y * s->pitch,
                    static_cast<size_t>(s->w) * 4);
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return out;
}
