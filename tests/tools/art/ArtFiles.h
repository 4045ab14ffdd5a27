// The committed art as the art tests read it: the theme table, sprite files by name, and rasters made by the game's SVG reader.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;

class ArtFiles {
public:
    using Row = std::map<std::string, std::string>;  // column name -> text

    struct Raster {
        int w = 0, h = 0;
        std::vector<uint8_t> rgba;  // rows from the top, 4 bytes a pixel; empty when the reader refused
        const uint8_t* At(int x, int y) const { return &rgba[(static_cast<size_t>(y) * w + x) * 4]; }
    };

    // A rank or list number as the sprite names write it: "01" ... "13".
    static std::string TwoDigits(int n);
    static const fs::path& Assets();
    static const fs::path& Ui();  // the sprite cache's folder
    static std::string ReadText(const fs::path& path);
    // The theme table's header and rows, in file order.
    static std::vector<Row> ReadThemes(std::vector<std::string>* header);
    // Every SVG under the sprite cache's folder and its subfolders by file stem, the name the cache
    // knows it by; a name found twice is listed in *twice.
    static std::map<std::string, fs::path> SpriteFiles(std::vector<std::string>* twice = nullptr);
    // True when the row's centre pictures carry per-rank pip pictures ({pokerFront}_{suit}_NN, 01 to 10).
    static bool HasPips(const Row& theme, const std::map<std::string, fs::path>& files);
    // The centre picture the card view shows for a suit and rank of this theme.
    static std::string CentreSprite(const Row& theme, const std::string& suit, int rank,
                                    const std::map<std::string, fs::path>& files);
    static Raster Rasterize(const fs::path& svg, int w, int h);
};
