// Rasters of vector art kept on disk between runs, so that a start does not rasterize the same art again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One file per raster, "<content hash>-<width>x<height>.raster" (the size asked for) in the folder:
// a header (magic, version, the size asked for and the raster's own, the art's content hash, a
// checksum of the pixels) and the pixels, 4 bytes each, rows from the top. Written to a temporary
// name and renamed, so a reader never sees half a file; a file that fails any check is logged,
// deleted and rasterized again. When the folder holds more than the size cap (16 MiB unless set),
// the least recently written files go first; nothing is written while the disk has less than
// 64 MiB (or a tenth of a small disk) free, which is kept for the saved game. Without a folder
// nothing is kept.
// Safe to call from several threads.
class TextureRasterCache {
public:
    struct Pixels {
        int width = 0;
        int height = 0;
        std::vector<uint32_t> argb;  // width × height, in SdlBackend::kFormat
    };

    // Empty: off (the default).
    static void SetFolder(std::string folder);
    static std::string folder();
    static void SetSizeCap(uint64_t bytes);
    static uint64_t sizeCap();

    // The content hash the files are keyed by.
    static uint64_t Hash(const void* data, size_t size);
    // The kept raster of that art at that size, or nothing (missing, or rejected and logged).
    static std::optional<Pixels> Read(uint64_t contentHash, int width, int height);
    // Keeps the raster (false, logged, when it cannot be written) under the size it was asked for.
    static bool Write(uint64_t contentHash, int keyWidth, int keyHeight, const Pixels& pixels);
    // The same under its own size.
    static bool Write(uint64_t contentHash, const Pixels& pixels);
    // Removes kept rasters, least recently written first, until at most keepBytes remain; the
    // bytes freed. Used when the disk is full, so the saved game has room.
    static uint64_t Trim(uint64_t keepBytes);
    // The file a raster is kept in (empty without a folder).
    static std::string PathOf(uint64_t contentHash, int width, int height);
};

}  // namespace engine
