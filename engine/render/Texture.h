// A picture the renderer draws from: pixels from a PNG, or vector art (SVG) rasterized at the size drawn.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// Pixel coordinates of a texture start at its top-left corner, y downwards. A vector texture's
// width and height are its document's size; it is rasterized again, at the pixel size it is drawn
// at, once a new size has held for two frames (at most a few new rasters a frame, a handful kept
// per texture, the least recently used dropped); meanwhile the nearest raster is drawn scaled.
class Texture {
public:
    struct Impl;

    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    // A PNG (or another bitmap format SDL_image reads) or an .svg file; nullptr, logged, when the
    // file is missing or unreadable.
    static std::shared_ptr<Texture> LoadFile(const std::string& path);
    // The same from bytes in memory; nameHint ("x.svg") tells vector art from bitmaps.
    static std::shared_ptr<Texture> LoadMemory(const void* data, size_t size, std::string_view nameHint);
    // A bitmap of width × height pixels, 4 bytes each in the order R, G, B, A, rows from the top.
    static std::shared_ptr<Texture> FromPixels(int width, int height, const uint8_t* rgba, std::string name = {});

    // A bitmap copy no larger than maxSide on either side, scaled smoothly, for a small picture of a
    // large one (list thumbnails); the texture itself when it is that small already or vector art.
    // Reads only the pixels: may be called off the main thread before the texture is ever drawn.
    static std::shared_ptr<Texture> Scaled(const std::shared_ptr<Texture>& texture, int maxSide);
    // Frees what the picture decoders keep for the calling thread (its last error text); a thread of
    // our own that loaded pictures calls it before it ends.
    static void ReleaseThreadState();

    int width() const;
    int height() const;
    bool isVector() const;
    const std::string& name() const;
    // How many rasters of vector art are held now (0 for bitmaps).
    size_t rasterCount() const;

    // Vector art loaded while one of these lives is not rasterized ahead of time: a folder of art
    // loaded so that it can be looked up by name costs only its headers until a piece is asked for.
    class DeferRasters {
    public:
        DeferRasters();
        ~DeferRasters();
        DeferRasters(const DeferRasters&) = delete;
        DeferRasters& operator=(const DeferRasters&) = delete;
        static bool active();
    };
    // Starts the raster made ahead for vector art that is about to be drawn (at its document size
    // times the screen's scale), when none was started and nothing is drawn yet; nothing for bitmaps.
    void Prefetch() const;
    // Whether a raster made ahead is under way or waiting to be drawn.
    bool prefetching() const;

    // On (the default), a frame that draws art at a new size waits for its raster. Off, the frame
    // goes on without it (drawing the nearest raster in hand, or nothing) while a worker makes it,
    // so a first start's rasterizing never stalls the frames; a window turns it off.
    static void SetFramesWaitForRasters(bool wait);
    // Whether a frame in the last two went on without a raster it asked for (frames should go on
    // until it is drawn).
    static bool rastersAwaited();

    Impl& impl() const { return *impl_; }

private:
    explicit Texture(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
