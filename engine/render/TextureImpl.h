// Internal to the render library: a texture's SDL side (pixels, the renderer's copy, vector rasters).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <SDL2/SDL.h>

#include "engine/render/ImageHeader.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureRasterizer.h"

namespace engine {

struct Texture::Impl {
    // What to draw: a renderer texture and its size in pixels. Large vector art mostly off the
    // screen is rasterized in part: the texture then holds the rectangle at (partX, partY) of a
    // raster fullWidth × fullHeight of the whole art.
    struct Drawable {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        SDL_Rect opaque{0, 0, 0, 0};  // a rectangle of fully opaque pixels, drawn without blending
        int partX = 0, partY = 0, fullWidth = 0, fullHeight = 0;
        bool partial() const { return fullWidth != width || fullHeight != height; }
    };
    // The part of the art that is seen, in its document's pixels from the top-left corner.
    struct Seen {
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    };
    // A large rectangle of fully opaque pixels of a surface in kFormat (empty when there is none).
    static SDL_Rect OpaqueInterior(SDL_Surface* surface);

    ~Impl();
    // Takes ownership of a bitmap surface (any format; converted).
    static std::shared_ptr<Texture> FromSurface(SDL_Surface* surface, std::string name);
    // Vector art of the given document size (read from its header); rasterized only when drawn.
    static std::shared_ptr<Texture> FromSvg(std::vector<uint8_t> svg, std::string name, int width, int height,
                                            std::optional<ImageHeader::SvgFrame> frame = std::nullopt);

    // The renderer's texture for drawing at the given scale (pixels drawn per texture pixel);
    // bitmaps ignore the scale. Empty when no renderer is open or the texture cannot be made.
    // With the part seen, vector art may give a raster of only that part.
    Drawable Acquire(float scale, const Seen* seen = nullptr);
    // Replaces a bitmap's pixels (the renderer's copy is remade on next use).
    void ReplaceSurface(SDL_Surface* surface);

    std::string name;
    int width = 0;
    int height = 0;

    // Bitmap.
    SDL_Surface* surface = nullptr;
    SDL_Texture* uploaded = nullptr;
    int uploadedGeneration = 0;
    SDL_Rect opaque{0, 0, 0, 0};

    // Vector art.
    struct Raster {
        int width = 0;
        int height = 0;
        SDL_Rect part{0, 0, 0, 0};  // within the whole art's raster at fullWidth × fullHeight
        int fullWidth = 0, fullHeight = 0;
        SDL_Texture* texture = nullptr;
        int64_t lastUsedFrame = 0;
        SDL_Rect opaque{0, 0, 0, 0};
    };
    struct Request {
        int width = 0;
        int64_t frame = -10;
    };
    TextureRasterizer::Art svg;  // the document; null for bitmaps
    uint64_t svgHash = 0;
    bool svgBroken = false;                      // it could not be drawn once: not tried again
    std::optional<ImageHeader::SvgFrame> frame;  // set while parts of the art can be rasterized alone
    // The raster started on a worker when the art was loaded, at the size it is expected to be drawn.
    TextureRasterizer::JobPtr prefetch;
    int prefetchWidth = 0;
    SDL_Rect prefetchPart{0, 0, 0, 0};
    bool prefetchCacheOnly = false;  // it only reads the cache (large art made ahead)
    bool prefetchAwaited = false;    // started when drawn, by a frame that does not wait for it
    bool prefetched = false;         // the raster ahead was started once (it is not started again)
    void StartPrefetch();
    std::vector<Raster> rasters;
    int rasterGeneration = 0;
    std::array<Request, 4> recent{};

private:
    Drawable AcquireBitmap();
    Drawable AcquireVector(float scale, const Seen* seen);
    // The part of the raster at that width to make: all of it, unless the art is large and most
    // of it unseen.
    SDL_Rect PartToMake(int width, int height, const Seen* seen) const;
    // Whether the raster holds the part seen (all of it when nothing is said).
    bool Covers(const Raster& raster, const Seen* seen) const;
    // The document and its cache key for a part of the raster at that width.
    TextureRasterizer::Art ArtOf(int width, const SDL_Rect& part) const;
    uint64_t HashOf(int width, const SDL_Rect& part) const;
    bool Rasterize(int width, const SDL_Rect& part, Raster& out);
    // Without waiting: the pixels at that width once a worker has made them (started here when no
    // job for that width is under way); false while it works.
    bool TakeReady(int width, const SDL_Rect& part, TextureRasterCache::Pixels& pixels, bool& fresh);
    bool MakeRaster(int width, int height, const SDL_Rect& part, TextureRasterCache::Pixels pixels, bool fresh,
                    Raster& out);
    int RasterWidth(float scale) const;
    int RasterHeight(int rasterWidth) const;
    void DropRendererCopies();
    void DropIdleRasters(int64_t frame);
};

}  // namespace engine
