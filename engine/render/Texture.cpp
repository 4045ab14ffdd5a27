#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

#include <SDL2/SDL_image.h>
#include <spdlog/spdlog.h>

#include "engine/core/Time.h"
#include "engine/render/ImageHeader.h"
#include "engine/render/SdlBackend.h"
#include "engine/render/TextureImpl.h"

namespace engine {

namespace {

constexpr int kMaxRasterSide = 4096;
// Below this a raster is not bounded by the screen's size (a tiny window keeps its art crisp).
constexpr int kMinRasterBound = 512;
constexpr size_t kMaxRastersPerTexture = 6;
constexpr int kRastersPerFrame = 6;
constexpr int64_t kRasterIdleFrames = 120;

int64_t rasterBudgetFrame = -1;
int rasterBudgetUsed = 0;

// A forced call succeeds even when the budget is spent, but it still counts. Six first draws in
// one frame therefore leave nothing for sharper replacements until the next frame.
bool TakeRasterBudget(bool force) {
    const int64_t frame = Time::frameCount();
    if (frame != rasterBudgetFrame) {
        rasterBudgetFrame = frame;
        rasterBudgetUsed = 0;
    }
    if (!force && rasterBudgetUsed >= kRastersPerFrame) return false;
    ++rasterBudgetUsed;
    return true;
}

// The scale art is expected to be drawn at: the default canvas scaler's, the screen's short side
// over 720 units (1 before a renderer is open).
float ExpectedScale() {
    int w = 0, h = 0;
    if (!SdlBackend::renderer() || SDL_GetRendererOutputSize(SdlBackend::renderer(), &w, &h) != 0) return 1;
    // The short side makes the result independent of orientation: 1920x1080 and 1080x1920 both
    // give 1080 / 720 = 1.5.
    const int shortSide = std::min(w, h);
    return shortSide > 0 ? static_cast<float>(shortSide) / 720.0f : 1.0f;
}

// Rasters made ahead that nothing drew within a while are let go (their memory is the point).
struct Prefetch {
    // Weak, so that this list does not keep a finished job and its pixels alive after its owners
    // have released it.
    std::weak_ptr<TextureRasterizer::Job> job;
    int64_t frame = 0;
};
std::vector<Prefetch>& Prefetched() {
    static std::vector<Prefetch> list;
    return list;
}
constexpr int64_t kPrefetchKeepFrames = 60;
// The comparison is strict, so a raster of exactly 512x512 still counts as small.
constexpr int64_t kLargeRasterPixels = 512 * 512;

int deferDepth = 0;  // DeferRasters alive (textures are loaded on the main thread)
bool framesWait = true;
int64_t awaitedFrame = -10;  // the last frame that went on without a raster it asked for

void DropStalePrefetches(int64_t frame) {
    // Every vector draw calls this, so the frame last swept is remembered and the list is walked
    // once a frame.
    static int64_t swept = -1;
    if (frame == swept) return;
    swept = frame;
    std::erase_if(Prefetched(), [&](const Prefetch& p) {
        auto job = p.job.lock();
        if (!job) return true;
        if (frame - p.frame <= kPrefetchKeepFrames) return false;
        // The texture keeps its own pointer to the discarded job. Rasterize copes with that by
        // running the rasterizer itself when the job yields no pixels.
        TextureRasterizer::Discard(job);
        return true;
    });
}

}  // namespace

Texture::Texture(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here because the unique_ptr can only delete Impl where its full definition is known.
Texture::~Texture() = default;

int Texture::width() const { return impl_->width; }
int Texture::height() const { return impl_->height; }
bool Texture::isVector() const { return impl_->svg != nullptr; }
const std::string& Texture::name() const { return impl_->name; }
size_t Texture::rasterCount() const { return impl_->rasters.size(); }

// A count rather than a flag, so nested scopes work: prefetching resumes when the outermost one
// ends.
Texture::DeferRasters::DeferRasters() { ++deferDepth; }
Texture::DeferRasters::~DeferRasters() { --deferDepth; }
bool Texture::DeferRasters::active() { return deferDepth > 0; }

void Texture::Prefetch() const {
    // Being const does not stop this from changing Impl, which is reached through a pointer. The
    // flag limits it to one prefetch, and a texture that already has a raster gains nothing from
    // one.
    if (impl_->svg && !impl_->prefetched && impl_->rasters.empty()) impl_->StartPrefetch();
}

bool Texture::prefetching() const { return impl_->prefetch != nullptr; }

void Texture::SetFramesWaitForRasters(bool wait) { framesWait = wait; }
bool Texture::rastersAwaited() { return awaitedFrame >= Time::frameCount() - 1; }

std::shared_ptr<Texture> Texture::LoadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        spdlog::warn("render: no picture at '{}'", path);
        return nullptr;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return LoadMemory(bytes.data(), bytes.size(), path);
}

std::shared_ptr<Texture> Texture::LoadMemory(const void* data, size_t size, std::string_view nameHint) {
    if (!data || size == 0 || size > (1u << 30)) {
        spdlog::warn("render: picture '{}' is empty", nameHint);
        return nullptr;
    }
    // The size is known before anything is decoded: a huge picture costs nothing but this line.
    const ImageHeader header = ImageHeader::Read(data, size, nameHint);
    if (!header.ok()) {
        spdlog::warn("render: picture '{}' is left out: it {}", nameHint, header.problem);
        return nullptr;
    }
    if (header.format == ImageHeader::Format::Svg) {
        const auto* p = static_cast<const uint8_t*>(data);
        return Impl::FromSvg(std::vector<uint8_t>(p, p + size), std::string(nameHint), header.width, header.height,
                             header.svgFrame);
    }
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    SDL_Surface* s = rw ? IMG_LoadTyped_RW(rw, 1, header.typeName()) : nullptr;
    if (!s || s->w != header.width || s->h != header.height) {
        spdlog::warn("render: picture '{}' cannot be read: {}", nameHint,
                     s ? "its pixels do not match its header" : IMG_GetError());
        if (s) SDL_FreeSurface(s);
        return nullptr;
    }
    return Impl::FromSurface(s, std::string(nameHint));
}

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, const uint8_t* rgba, std::string name) {
    if (width <= 0 || height <= 0 || !rgba) return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    // Copied row by row because the surface's pitch may be larger than width * 4, while the input
    // rows are tightly packed.
    for (int y = 0; y < height; ++y)
        std::memcpy(static_cast<uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch,
                    rgba + static_cast<ptrdiff_t>(y) * width * 4, static_cast<size_t>(width) * 4);
    return Impl::FromSurface(s, std::move(name));
}

void Texture::ReleaseThreadState() { SDL_TLSCleanup(); }

std::shared_ptr<Texture> Texture::Scaled(const std::shared_ptr<Texture>& texture, int maxSide) {
    if (!texture) return nullptr;
    const Impl& i = *texture->impl_;
    // Vector art has no surface and so comes back unchanged here.
    if (!i.surface || maxSide <= 0 || (i.width <= maxSide && i.height <= maxSide)) return texture;
    // With maxSide 256, a 1000x400 picture gives k = 0.256 and a copy of 256x102. The lower bound
    // of 1 matters for thin pictures: a height of 1 would round to 0.
    const double k = static_cast<double>(maxSide) / std::max(i.width, i.height);
    const int w = std::max(1, static_cast<int>(i.width * k + 0.5)),
              h = std::max(1, static_cast<int>(i.height * k + 0.5));
    // The copy takes the source's pixel format because the stretch below does not convert between
    // formats.
    SDL_Surface* small = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, i.surface->format->format);
    if (!small) return texture;
    SDL_Rect to{0, 0, w, h};
    if (SDL_SoftStretchLinear(i.surface, nullptr, small, &to) != 0) {
        SDL_FreeSurface(small);
        // A failed stretch falls back to the full-size texture, so callers must not count on the
        // result being within maxSide.
        return texture;
    }
    return Impl::FromSurface(small, i.name);
}

// ---- Impl ----

SDL_Rect Texture::Impl::OpaqueInterior(SDL_Surface* s) {
    // Finds a rectangle in which every pixel has alpha 255, grown around the centre; it need not
    // be the largest one. Only kFormat is accepted because alphaAt reads alpha from the top byte
    // of a 32-bit pixel. An empty rectangle means that none was found.
    if (!s || s->w <= 0 || s->h <= 0 || s->format->format != SdlBackend::kFormat) return {0, 0, 0, 0};
    const int w = s->w, h = s->h, cx = w / 2;
    auto alphaAt = [&](int x, int y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) +
                                                          static_cast<ptrdiff_t>(y) * s->pitch);
        return row[x] >> 24;
    };
    // Per row, the fully opaque run through the middle column.
    std::vector<int> left(static_cast<size_t>(h)), right(static_cast<size_t>(h));
    for (int y = 0; y < h; ++y) {
        int l = cx, r = cx;
        if (alphaAt(cx, y) != 255) {
            // The run 0 to -1 stands for an empty row: intersected with any other run it has no
            // width, so the band cannot grow across it.
            left[static_cast<size_t>(y)] = 0;
            right[static_cast<size_t>(y)] = -1;
            continue;
        }
        while (l > 0 && alphaAt(l - 1, y) == 255) --l;
        while (r < w - 1 && alphaAt(r + 1, y) == 255) ++r;
        left[static_cast<size_t>(y)] = l;
        right[static_cast<size_t>(y)] = r;
    }
    // Grow a band of rows from the middle row while that enlarges the rectangle.
    int top = h / 2, bottom = h / 2;
    int l = left[static_cast<size_t>(top)], r = right[static_cast<size_t>(top)];
    if (r < l) return {0, 0, 0, 0};
    auto area = [](int l0, int r0, int rows) { return r0 < l0 ? 0 : (r0 - l0 + 1) * rows; };
    // Each pass adds the row above or below, whichever gives more area, and narrows the columns to
    // fit it. For 5x3 pixels with clear corners it starts at the middle row with area 5, adds the
    // top row (3 x 2 = 6), then the bottom row (3 x 3 = 9), and returns {1, 0, 3, 3}.
    for (;;) {
        const int rows = bottom - top + 1;
        int bestArea = area(l, r, rows), step = 0;
        if (top > 0) {
            const int a = area(std::max(l, left[static_cast<size_t>(top - 1)]),
                               std::min(r, right[static_cast<size_t>(top - 1)]), rows + 1);
            if (a > bestArea) bestArea = a, step = -1;
        }
        if (bottom < h - 1) {
            const int a = area(std::max(l, left[static_cast<size_t>(bottom + 1)]),
                               std::min(r, right[static_cast<size_t>(bottom + 1)]), rows + 1);
            if (a > bestArea) bestArea = a, step = 1;
        }
        if (step == 0) break;
        const int y = step < 0 ? --top : ++bottom;
        l = std::max(l, left[static_cast<size_t>(y)]);
        r = std::min(r, right[static_cast<size_t>(y)]);
    }
    return {l, top, r - l + 1, bottom - top + 1};
}

Texture::Impl::~Impl() {
    DropRendererCopies();
    if (surface) SDL_FreeSurface(surface);
}

void Texture::Impl::DropRendererCopies() {
    // Copies made on a renderer that has since gone were freed with it.
    const bool live = SdlBackend::renderer() != nullptr;
    if (uploaded && live && uploadedGeneration == SdlBackend::generation()) SDL_DestroyTexture(uploaded);
    uploaded = nullptr;
    for (Raster& r : rasters)
        if (r.texture && live && rasterGeneration == SdlBackend::generation()) SDL_DestroyTexture(r.texture);
    rasters.clear();
}

std::shared_ptr<Texture> Texture::Impl::FromSurface(SDL_Surface* s, std::string name) {
    // The surface belongs to this function from here on; callers do not free it, even when the
    // result is nullptr.
    s = SdlBackend::ToFormat(s);
    if (!s) return nullptr;
    auto impl = std::make_unique<Impl>();
    impl->name = std::move(name);
    impl->width = s->w;
    impl->height = s->h;
    impl->surface = s;
    impl->opaque = OpaqueInterior(s);
    return std::shared_ptr<Texture>(new Texture(std::move(impl)));
}

std::shared_ptr<Texture> Texture::Impl::FromSvg(std::vector<uint8_t> svg, std::string name, int width, int height,
                                                std::optional<ImageHeader::SvgFrame> frame) {
    auto impl = std::make_unique<Impl>();
    impl->frame = frame;
    impl->name = std::move(name);
    impl->width = width;
    impl->height = height;
    impl->svgHash = TextureRasterCache::Hash(svg.data(), svg.size());
    impl->svg = std::make_shared<const std::vector<uint8_t>>(std::move(svg));
    if (deferDepth == 0) impl->StartPrefetch();
    return std::shared_ptr<Texture>(new Texture(std::move(impl)));
}

void Texture::Impl::StartPrefetch() {
    prefetched = true;
    // Most art is first drawn at its document size times the screen's scale: start on that now,
    // on a worker, so that the first frame finds it ready (or read back from the cache).
    // Large art (a backdrop) is often loaded and not drawn, and costs much to rasterize: ahead of
    // time it is only read back from the cache, else rasterized when first drawn.
    prefetchWidth = RasterWidth(ExpectedScale());
    const int prefetchHeight = RasterHeight(prefetchWidth);
    const bool large = int64_t{prefetchWidth} * prefetchHeight > kLargeRasterPixels;
    prefetch = TextureRasterizer::Start(svg, svgHash, prefetchWidth, prefetchHeight, large);
    prefetchPart = {0, 0, prefetchWidth, prefetchHeight};
    prefetchCacheOnly = large;
    prefetchAwaited = false;
    Prefetched().push_back({prefetch, Time::frameCount()});
}

void Texture::Impl::ReplaceSurface(SDL_Surface* s) {
    // Converted before anything is released, so a failure leaves the old picture intact.
    s = SdlBackend::ToFormat(s);
    if (!s) return;
    // Without this the next draw would go on using the upload of the old pixels.
    DropRendererCopies();
    if (surface) SDL_FreeSurface(surface);
    surface = s;
    width = s->w;
    height = s->h;
    opaque = OpaqueInterior(s);
}

Texture::Impl::Drawable Texture::Impl::Acquire(float scale, const Seen* seen) {
    if (!SdlBackend::renderer()) return {};
    return svg ? AcquireVector(scale, seen) : AcquireBitmap();
}

Texture::Impl::Drawable Texture::Impl::AcquireBitmap() {
    if (!surface) return {};
    if (uploaded && uploadedGeneration != SdlBackend::generation()) uploaded = nullptr;
    if (!uploaded) {
        uploaded = SDL_CreateTextureFromSurface(SdlBackend::renderer(), surface);
        SdlBackend::Made(uploaded);
        uploadedGeneration = SdlBackend::generation();
        if (!uploaded) {
            spdlog::error("render: texture '{}' cannot be made: {}", name, SDL_GetError());
            return {};
        }
        SDL_SetTextureBlendMode(uploaded, SDL_BLENDMODE_BLEND);
    }
    return {uploaded, width, height, opaque, 0, 0, width, height};
}

int Texture::Impl::RasterWidth(float scale) const {
    double w = static_cast<double>(width) * scale;
    const double h = static_cast<double>(height) * scale;
    // Never longer than the screen's long side: no more of the art can be seen. Art drawn larger
    // (a zoom, a frame before the layout has settled) is drawn scaled up from that raster, and a
    // large window's memory stays bounded.
    int sw = 0, sh = 0;
    if (SdlBackend::renderer() && SDL_GetRendererOutputSize(SdlBackend::renderer(), &sw, &sh) == 0 && w > 0 && h > 0) {
        const double longSide = std::max({sw, sh, kMinRasterBound});
        w *= std::min(1.0, longSide / std::max(w, h));
    }
    return std::clamp(static_cast<int>(std::lround(w)), 1, kMaxRasterSide);
}

// Rounds up so that a partial last row is kept: a 100x33 document at width 150 gives 49.5, hence
// 50 rows. Relies on the document's width being above zero.
int Texture::Impl::RasterHeight(int rasterWidth) const {
    const float s = static_cast<float>(rasterWidth) / static_cast<float>(width);
    return std::clamp(static_cast<int>(std::ceil(static_cast<float>(height) * s)), 1, kMaxRasterSide);
}

namespace {

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
bool Whole(const SDL_Rect& part, int w, int h) { return SameRect(part, {0, 0, w, h}); }

// Parts are made on a grid, with a margin, so that art nudged by a pixel or two keeps its raster.
constexpr int kPartGrid = 64;

}  // namespace

SDL_Rect Texture::Impl::PartToMake(int w, int h, const Seen* seen) const {
    const SDL_Rect whole{0, 0, w, h};
    if (!seen || !frame || int64_t{w} * h <= kLargeRasterPixels) return whole;
    const double k = static_cast<double>(w) / width;
    auto down = [](double v) { return static_cast<int>(std::floor(v / kPartGrid)) * kPartGrid; };
    auto up = [](double v) { return static_cast<int>(std::ceil(v / kPartGrid)) * kPartGrid; };
    const int x0 = std::max(0, down(seen->x0 * k)), y0 = std::max(0, down(seen->y0 * k));
    const int x1 = std::min(w, up(seen->x1 * k)), y1 = std::min(h, up(seen->y1 * k));
    if (x1 <= x0 || y1 <= y0) return whole;
    // A part of nearly all of it is not worth its own raster.
    if (int64_t{x1 - x0} * (y1 - y0) * 4 > int64_t{w} * h * 3) return whole;
    return {x0, y0, x1 - x0, y1 - y0};
}

bool Texture::Impl::Covers(const Raster& r, const Seen* seen) const {
    if (Whole(r.part, r.fullWidth, r.fullHeight)) return true;
    if (!seen) return false;
    const double k = static_cast<double>(r.fullWidth) / width;
    const int x0 = std::max(0, static_cast<int>(std::floor(seen->x0 * k)));
    const int y0 = std::max(0, static_cast<int>(std::floor(seen->y0 * k)));
    const int x1 = std::min(r.fullWidth, static_cast<int>(std::ceil(seen->x1 * k)));
    const int y1 = std::min(r.fullHeight, static_cast<int>(std::ceil(seen->y1 * k)));
    return x0 >= r.part.x && y0 >= r.part.y && x1 <= r.part.x + r.part.w && y1 <= r.part.y + r.part.h;
}

TextureRasterizer::Art Texture::Impl::ArtOf(int w, const SDL_Rect& part) const {
    if (!frame || Whole(part, w, RasterHeight(w))) return svg;
    // The same document with its root framed on the part: sized as the part, its view box the part
    // of the original's.
    const ImageHeader::SvgFrame& f = *frame;
    const double k = f.width / w;  // view box units per pixel of the whole raster
    const std::string root = fmt::format(R"( width="{}" height="{}" viewBox="{} {} {} {}" preserveAspectRatio="none")",
                                         part.w, part.h, f.x + part.x * k, f.y + part.y * k, part.w * k, part.h * k);
    auto framed = std::make_shared<std::vector<uint8_t>>();
    framed->reserve(svg->size() + root.size());
    framed->insert(framed->end(), svg->begin(), svg->begin() + static_cast<ptrdiff_t>(f.rootTagEnd));
    framed->insert(framed->end(), root.begin(), root.end());
    framed->insert(framed->end(), svg->begin() + static_cast<ptrdiff_t>(f.rootTagEnd), svg->end());
    return framed;
}

uint64_t Texture::Impl::HashOf(int w, const SDL_Rect& part) const {
    if (Whole(part, w, RasterHeight(w))) return svgHash;
    const int64_t key[] = {static_cast<int64_t>(svgHash), w, part.x, part.y, part.w, part.h};
    return TextureRasterCache::Hash(key, sizeof key);
}

bool Texture::Impl::Rasterize(int rasterWidth, const SDL_Rect& part, Raster& out) {
    if (svgBroken) return false;
    const int w = std::clamp(rasterWidth, 1, kMaxRasterSide);
    const int h = RasterHeight(w);
    TextureRasterCache::Pixels px;
    bool fresh = false;
    if (prefetch && prefetchWidth == w && SameRect(prefetchPart, part)) {
        px = TextureRasterizer::Take(prefetch, &fresh);
        prefetch.reset();
    }
    if (px.width <= 0)  // not made ahead, or let go
        px = TextureRasterizer::Run(ArtOf(w, part), HashOf(w, part), part.w, part.h, &fresh);
    return MakeRaster(w, h, part, std::move(px), fresh, out);
}

bool Texture::Impl::TakeReady(int w, const SDL_Rect& part, TextureRasterCache::Pixels& px, bool& fresh) {
    if (!prefetch || prefetchWidth != w || !SameRect(prefetchPart, part)) {
        if (prefetch) TextureRasterizer::Discard(prefetch);
        prefetch = TextureRasterizer::Start(ArtOf(w, part), HashOf(w, part), part.w, part.h);
        prefetchWidth = w;
        prefetchPart = part;
        prefetchCacheOnly = false;
        prefetchAwaited = true;
    }
    if (!TextureRasterizer::Done(prefetch)) return false;
    px = TextureRasterizer::Take(prefetch, &fresh);
    const bool again = px.width <= 0 && !prefetchAwaited;  // the cache had none, or the job made ahead was let go
    prefetch.reset();
    if (!again) return true;
    prefetch = TextureRasterizer::Start(ArtOf(w, part), HashOf(w, part), part.w, part.h);
    prefetchWidth = w;
    prefetchPart = part;
    prefetchCacheOnly = false;
    prefetchAwaited = true;
    return false;
}

bool Texture::Impl::MakeRaster(int w, int h, const SDL_Rect& part, TextureRasterCache::Pixels px, bool fresh,
                               Raster& out) {
    SDL_Surface* pixels = px.width > 0 ? SDL_CreateRGBSurfaceWithFormatFrom(px.argb.data(), px.width, px.height, 32,
                                                                            px.width * 4, SdlBackend::kFormat)
                                       : nullptr;
    const bool whole = Whole(part, w, h);
    if (!pixels && !whole) {
        spdlog::warn("render: vector picture '{}' cannot be drawn in part; it is drawn whole", name);
        frame.reset();
        return false;
    }
    if (!pixels) {
        spdlog::error("render: vector picture '{}' cannot be drawn at {}x{}", name, w, h);
        svgBroken = true;
        return false;
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(SdlBackend::renderer(), pixels);
    SdlBackend::Made(t);
    out.width = pixels->w;
    out.height = pixels->h;
    out.part = {whole ? 0 : part.x, whole ? 0 : part.y, pixels->w, pixels->h};
    out.fullWidth = whole ? pixels->w : w;
    out.fullHeight = whole ? pixels->h : h;
    out.opaque = OpaqueInterior(pixels);
    SDL_FreeSurface(pixels);
    // Only what is drawn is kept on disk; a worker writes it, so the frame does not wait for the disk.
    if (fresh) TextureRasterizer::Keep(HashOf(w, part), part.w, part.h, std::move(px));
    if (!t) return false;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    out.texture = t;
    return true;
}

void Texture::Impl::DropIdleRasters(int64_t frame) {
    std::erase_if(rasters, [&](Raster& r) {
        if (frame - r.lastUsedFrame <= kRasterIdleFrames) return false;
        SDL_DestroyTexture(r.texture);
        return true;
    });
}

Texture::Impl::Drawable Texture::Impl::AcquireVector(float scale, const Seen* seen) {
    if (rasterGeneration != SdlBackend::generation()) {
        for (Raster& r : rasters) r.texture = nullptr;  // freed with their renderer
        rasters.clear();
        rasterGeneration = SdlBackend::generation();
    }
    if (!(scale > 0) || !std::isfinite(scale)) scale = 1;
    const int64_t frame = Time::frameCount();
    DropStalePrefetches(frame);
    const int wanted = RasterWidth(scale);
    auto drawn = [&](Raster& r) {
        r.lastUsedFrame = frame;
        return Drawable{r.texture, r.width, r.height, r.opaque, r.part.x, r.part.y, r.fullWidth, r.fullHeight};
    };

    // The nearest in size of the rasters that hold the part seen, and of all of them.
    Raster* nearest = nullptr;
    Raster* any = nullptr;
    for (Raster& r : rasters) {
        if (!any || std::abs(r.fullWidth - wanted) < std::abs(any->fullWidth - wanted)) any = &r;
        if (Covers(r, seen) && (!nearest || std::abs(r.fullWidth - wanted) < std::abs(nearest->fullWidth - wanted)))
            nearest = &r;
    }
    // Within a pixel (or a percent) the raster in hand is as crisp as a new one.
    const int tolerance = std::max(1, wanted / 100);
    if (nearest && std::abs(nearest->fullWidth - wanted) <= tolerance) {
        const Drawable d = drawn(*nearest);
        // Sizes no longer drawn (the art settled at another size) let their memory go.
        if (rasters.size() > 1) DropIdleRasters(frame);
        return d;
    }

    // A size counts once it was also asked for on the previous frame (animations pass through sizes).
    bool stable = false;
    Request* found = nullptr;
    for (Request& q : recent)
        if (q.width == wanted) found = &q;
    if (found) {
        stable = found->frame == frame - 1;
        found->frame = std::max(found->frame, frame);
    } else {
        Request* oldest = &recent[0];
        for (Request& q : recent)
            if (q.frame < oldest->frame) oldest = &q;
        *oldest = {wanted, frame};
    }

    if (!nearest || stable) {
        if (TakeRasterBudget(!nearest)) {
            const int wantedHeight = RasterHeight(wanted);
            // Art whose part at this size no longer holds what is seen moves: it is made whole.
            const bool moved = any && !nearest && std::abs(any->fullWidth - wanted) <= tolerance;
            const SDL_Rect part = moved ? SDL_Rect{0, 0, wanted, wantedHeight} : PartToMake(wanted, wantedHeight, seen);
            Raster made;
            bool ready = true;
            bool ok = false;
            if (framesWait || svgBroken) {
                ok = Rasterize(wanted, part, made);
            } else {
                TextureRasterCache::Pixels px;
                bool fresh = false;
                ready = TakeReady(wanted, part, px, fresh);
                if (ready) ok = MakeRaster(wanted, wantedHeight, part, std::move(px), fresh, made);
                if (!ready) awaitedFrame = frame;
            }
            if (ok) {
                made.lastUsedFrame = frame;
                // Rasters drawn this frame stay: the frame's draw list still refers to them.
                if (rasters.size() >= kMaxRastersPerTexture) {
                    auto lru = std::min_element(rasters.begin(), rasters.end(), [](const Raster& a, const Raster& b) {
                        return a.lastUsedFrame < b.lastUsedFrame;
                    });
                    if (lru->lastUsedFrame < frame) {
                        SDL_DestroyTexture(lru->texture);
                        rasters.erase(lru);
                    }
                }
                DropIdleRasters(frame);
                rasters.push_back(made);
                return drawn(rasters.back());
            }
        }
    }
    // Meanwhile the nearest raster in hand (of a part: what of it is seen).
    Raster* shown = nearest ? nearest : any;
    if (!shown) return {};
    return drawn(*shown);
}

}  // namespace engine
