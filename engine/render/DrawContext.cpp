/*
 * Turns a graphic's pictures and fills, given in local units, into pixel commands on a DrawList.
 * Each draw applies the group alpha, maps the rectangle's corners to the screen and drops what is
 * invisible or off the target. Upright rectangles are then rounded to whole pixels and recorded as
 * copies or fills, while the remaining shapes become a quad of two triangles. The renderer has to
 * set the list, target size and clip first; without a list nothing is drawn or counted.
 */
#include "engine/render/DrawContext.h"

#include <algorithm>
#include <cmath>

#include "engine/render/DrawList.h"
#include "engine/render/SdlBackend.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureImpl.h"

namespace engine {

namespace {

struct Quad {
    Vector2 bl, br, tl, tr;  // screen pixels of the local rectangle's corners
    float minX, minY, maxX, maxY;
};

Quad Corners(const Affine2D& m, const Rect& r) {
    Quad q;
    q.bl = m.Apply({r.x, r.y});
    q.br = m.Apply({r.x + r.width, r.y});
    q.tl = m.Apply({r.x, r.y + r.height});
    q.tr = m.Apply({r.x + r.width, r.y + r.height});
    // Rotation or mirroring can put any corner at an extreme, so all four are compared.
    q.minX = std::min({q.bl.x, q.br.x, q.tl.x, q.tr.x});
    q.maxX = std::max({q.bl.x, q.br.x, q.tl.x, q.tr.x});
    q.minY = std::min({q.bl.y, q.br.y, q.tl.y, q.tr.y});
    q.maxY = std::max({q.bl.y, q.br.y, q.tl.y, q.tr.y});
    return q;
}

bool AxisAligned(const Affine2D& m) { return std::abs(m.b) < 1e-6f && std::abs(m.c) < 1e-6f; }

SDL_FPoint P(Vector2 v) { return {v.x, v.y}; }

}  // namespace

float DrawContext::pixelsPerUnit() const { return std::sqrt(std::abs(toScreen.Determinant())); }

void DrawContext::DrawTexture(const Texture& texture, const Rect& source, const Rect& local, Color tint,
                              float rasterScale) {
    tint.a *= groupAlpha;
    if (!list || tint.a <= 0.002f || source.width <= 0 || source.height <= 0 || local.width == 0 || local.height == 0)
        return;
    const Quad q = Corners(toScreen, local);
    // Cull what lies wholly off the target or outside the clip.
    float cx0 = 0, cy0 = 0, cx1 = static_cast<float>(screenW), cy1 = static_cast<float>(screenH);
    if (clipped) {
        cx0 = static_cast<float>(clipX);
        cy0 = static_cast<float>(clipY);
        cx1 = static_cast<float>(clipX + clipW);
        cy1 = static_cast<float>(clipY + clipH);
    }
    if (q.maxX <= cx0 || q.minX >= cx1 || q.maxY <= cy0 || q.minY >= cy1) return;

    // Edge lengths are measured on the screen, which holds under rotation too. A source 100 pixels
    // wide across 150 screen pixels gives 1.5, and the larger axis picks the raster.
    const float sx = std::hypot(q.br.x - q.bl.x, q.br.y - q.bl.y) / source.width;
    const float sy = std::hypot(q.tl.x - q.bl.x, q.tl.y - q.bl.y) / source.height;
    const Texture::Impl::Drawable d = texture.impl().Acquire(rasterScale > 0 ? rasterScale : std::max(sx, sy));
    if (!d.texture) return;
    // The raster may differ in size from the texture, whose pixels source is given in: with a
    // raster 200 wide for a texture 100 wide, kx is 2 and x from 10 to 15 becomes 20 to 30.
    const float kx = static_cast<float>(d.width) / static_cast<float>(std::max(1, texture.width()));
    const float ky = static_cast<float>(d.height) / static_cast<float>(std::max(1, texture.height()));
    const int sx0 = static_cast<int>(std::lround(source.x * kx));
    const int sy0 = static_cast<int>(std::lround(source.y * ky));
    // Both edges are rounded before subtracting, so adjoining regions meet at the same raster
    // pixel.
    SDL_Rect src{sx0, sy0, static_cast<int>(std::lround((source.x + source.width) * kx)) - sx0,
                 static_cast<int>(std::lround((source.y + source.height) * ky)) - sy0};
    if (src.w <= 0 || src.h <= 0) return;

    const SDL_Color c = SdlBackend::ToSdl(tint);
    const bool flipX = toScreen.a < 0;
    const bool flipY = toScreen.d > 0;  // local y is up, screen y is down
    if (AxisAligned(toScreen) && !flipX && !flipY) {
        // Edges are rounded here too, not the width: 10.4 and 20.6 give 10 and 21, which is 11
        // wide.
        const int x0 = static_cast<int>(std::lround(q.minX));
        const int y0 = static_cast<int>(std::lround(q.minY));
        int w = static_cast<int>(std::lround(q.maxX)) - x0;
        int h = static_cast<int>(std::lround(q.maxY)) - y0;
        if (w <= 0 || h <= 0) return;
        // Within a pixel of the source size, draw it unscaled: sharper and much cheaper.
        if (std::abs(w - src.w) <= 1 && std::abs(h - src.h) <= 1) {
            // Equal sizes also make DrawList record a plain Copy, the kind of picture whose
            // covered parts it can leave out.
            w = src.w;
            h = src.h;
        }
        list->Copy(d.texture, src, {x0, y0, w, h}, c, d.opaque);
        ++draws_;
        return;
    }
    // Rotated, skewed or mirrored: two textured triangles.
    const float u0 = static_cast<float>(src.x) / static_cast<float>(d.width);
    const float v0 = static_cast<float>(src.y) / static_cast<float>(d.height);
    const float u1 = static_cast<float>(src.x + src.w) / static_cast<float>(d.width);
    const float v1 = static_cast<float>(src.y + src.h) / static_cast<float>(d.height);
    // The order tl, tr, br, bl is the one the index list in DrawList::Flush() expects. v0, the top
    // of the source, goes with the upper local edge.
    const SDL_Vertex v[4] = {
        {P(q.tl), c, {u0, v0}},
        {P(q.tr), c, {u1, v0}},
        {P(q.br), c, {u1, v1}},
        {P(q.bl), c, {u0, v1}},
    };
    list->Geometry(d.texture, v);
    ++draws_;
}

void DrawContext::FillRect(const Rect& local, Color color) {
    color.a *= groupAlpha;
    if (!list || color.a <= 0.002f || local.width == 0 || local.height == 0) return;
    const Quad q = Corners(toScreen, local);
    // Only the target's bounds are tested here; the clip is left to DrawList.
    if (q.maxX <= 0 || q.minX >= static_cast<float>(screenW) || q.maxY <= 0 || q.minY >= static_cast<float>(screenH))
        return;
    const SDL_Color c = SdlBackend::ToSdl(color);
    // Mirroring needs no triangles here, since a plain colour looks the same either way round.
    if (AxisAligned(toScreen)) {
        const int x0 = static_cast<int>(std::lround(q.minX));
        const int y0 = static_cast<int>(std::lround(q.minY));
        SDL_Rect r{x0, y0, static_cast<int>(std::lround(q.maxX)) - x0, static_cast<int>(std::lround(q.maxY)) - y0};
        if (r.w <= 0 || r.h <= 0) return;
        list->Fill(r, c);
        ++draws_;
        return;
    }
    const SDL_Vertex v[4] = {{P(q.tl), c, {0, 0}}, {P(q.tr), c, {0, 0}}, {P(q.br), c, {0, 0}}, {P(q.bl), c, {0, 0}}};
    list->Geometry(nullptr, v);
    ++draws_;
}

}  // namespace engine
