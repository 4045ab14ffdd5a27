#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

#include <SDL2/SDL_image.h>
#include <spdlog/spdlog.h>

#include "engine/core/Time.h"
#include "engine/render/SdlBackend.h"
#include "engine/render/TextureImpl.h"

namespace engine {

namespace {

constexpr int kMaxRasterSide = 4096;
constexpr size_t kMaxRastersPerTexture = 6;
constexpr int kRastersPerFrame = 6;
constexpr int64_t kRasterIdleFrames = 600;

int64_t rasterBudgetFrame = -1;
int rasterBudgetUsed = 0;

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

bool EndsWithSvg(std::string_view name) {
    if (name.size() < 4) return false;
    std::string tail(name.substr(name.size() - 4));
    std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) { return std::tolower(c); });
    return tail == ".svg";
}

}  // namespace

Texture::Texture(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Texture::~Texture() = default;

int Texture::width() const { return impl_->width; }
int Texture::height() const { return impl_->height; }
bool Texture::isVector() const { return !impl_->svg.empty(); }
const std::string& Texture::name() const { return impl_->name; }
size_t Texture::rasterCount() const { return impl_->rasters.size(); }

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
    if (EndsWithSvg(nameHint)) {
        const auto* p = static_cast<const uint8_t*>(data);
        return Impl::FromSvg(std::vector<uint8_t>(p, p + size), std::string(nameHint));
    }
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    SDL_Surface* s = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!s) {
        spdlog::warn("render: picture '{}' cannot be read: {}", nameHint, IMG_GetError());
        return nullptr;
    }
    return Impl::FromSurface(s, std::string(nameHint));
}

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, const uint8_t* rgba, std::string name) {
    if (width <= 0 || height <= 0 || !rgba) return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    for (int y = 0; y < height; ++y)
        std::memcpy(static_cast<uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch,
                    rgba + static_cast<ptrdiff_t>(y) * width * 4, static_cast<size_t>(width) * 4);
    return Impl::FromSurface(s, std::move(name));
}

// ---- Impl ----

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
    s = SdlBackend::ToFormat(s);
    if (!s) return nullptr;
    auto impl = std::make_unique<Impl>();
    impl->name = std::move(name);
    impl->width = s->w;
    impl->height = s->h;
    impl->surface = s;
    return std::shared_ptr<Texture>(new Texture(std::move(impl)));
}

std::shared_ptr<Texture> Texture::Impl::FromSvg(std::vector<uint8_t> svg, std::string name) {
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* natural = rw ? IMG_LoadSVG_RW(rw) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!natural || natural->w <= 0 || natural->h <= 0) {
        spdlog::warn("render: vector picture '{}' cannot be read: {}", name, IMG_GetError());
        if (natural) SDL_FreeSurface(natural);
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->name = std::move(name);
    impl->width = natural->w;
    impl->height = natural->h;
    impl->svg = std::move(svg);
    SDL_FreeSurface(natural);
    return std::shared_ptr<Texture>(new Texture(std::move(impl)));
}

void Texture::Impl::ReplaceSurface(SDL_Surface* s) {
    s = SdlBackend::ToFormat(s);
    if (!s) return;
    DropRendererCopies();
    if (surface) SDL_FreeSurface(surface);
    surface = s;
    width = s->w;
    height = s->h;
}

Texture::Impl::Drawable Texture::Impl::Acquire(float scale) {
    if (!SdlBackend::renderer()) return {};
    return svg.empty() ? AcquireBitmap() : AcquireVector(scale);
}

Texture::Impl::Drawable Texture::Impl::AcquireBitmap() {
    if (!surface) return {};
    if (uploaded && uploadedGeneration != SdlBackend::generation()) uploaded = nullptr;
    if (!uploaded) {
        uploaded = SDL_CreateTextureFromSurface(SdlBackend::renderer(), surface);
        uploadedGeneration = SdlBackend::generation();
        if (!uploaded) {
            spdlog::error("render: texture '{}' cannot be made: {}", name, SDL_GetError());
            return {};
        }
        SDL_SetTextureBlendMode(uploaded, SDL_BLENDMODE_BLEND);
    }
    return {uploaded, width, height};
}

bool Texture::Impl::Rasterize(int rasterWidth, Raster& out) {
    const float s = static_cast<float>(rasterWidth) / static_cast<float>(width);
    const int w = std::clamp(rasterWidth, 1, kMaxRasterSide);
    const int h = std::clamp(static_cast<int>(std::ceil(static_cast<float>(height) * s)), 1, kMaxRasterSide);
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* pixels = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
    if (rw) SDL_RWclose(rw);
    pixels = SdlBackend::ToFormat(pixels);
    if (!pixels) {
        spdlog::error("render: vector picture '{}' cannot be drawn at {}x{}", name, w, h);
        return false;
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(SdlBackend::renderer(), pixels);
    out.width = pixels->w;
    out.height = pixels->h;
    SDL_FreeSurface(pixels);
    if (!t) return false;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    out.texture = t;
    return true;
}

Texture::Impl::Drawable Texture::Impl::AcquireVector(float scale) {
    if (rasterGeneration != SdlBackend::generation()) {
        for (Raster& r : rasters) r.texture = nullptr;  // freed with their renderer
        rasters.clear();
        rasterGeneration = SdlBackend::generation();
    }
    if (!(scale > 0) || !std::isfinite(scale)) scale = 1;
    const int64_t frame = Time::frameCount();
    const int wanted = std::clamp(static_cast<int>(std::lround(static_cast<float>(width) * scale)), 1, kMaxRasterSide);

    Raster* nearest = nullptr;
    for (Raster& r : rasters)
        if (!nearest || std::abs(r.width - wanted) < std::abs(nearest->width - wanted)) nearest = &r;
    // Within a pixel (or a percent) the raster in hand is as crisp as a new one.
    const int tolerance = std::max(1, wanted / 100);
    if (nearest && std::abs(nearest->width - wanted) <= tolerance) {
        nearest->lastUsedFrame = frame;
        return {nearest->texture, nearest->width, nearest->height};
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
            Raster made;
            if (Rasterize(wanted, made)) {
                made.lastUsedFrame = frame;
                if (rasters.size() >= kMaxRastersPerTexture) {
                    auto lru = std::min_element(rasters.begin(), rasters.end(),
                                                [](const Raster& a, const Raster& b) { return a.lastUsedFrame < b.lastUsedFrame; });
                    SDL_DestroyTexture(lru->texture);
                    rasters.erase(lru);
                }
                std::erase_if(rasters, [&](Raster& r) {
                    if (frame - r.lastUsedFrame <= kRasterIdleFrames) return false;
                    SDL_DestroyTexture(r.texture);
                    return true;
                });
                rasters.push_back(made);
                return {made.texture, made.width, made.height};
            }
        }
    }
    if (!nearest) return {};
    nearest->lastUsedFrame = frame;
    return {nearest->texture, nearest->width, nearest->height};
}

}  // namespace engine
