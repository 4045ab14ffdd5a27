/*
 * Turns rectangles in an object's local space into commands on a draw list. A call multiplies its
 * colour by the group's alpha, maps the corners through toScreen and drops what cannot be seen;
 * upright rectangles then become copies or fills on whole pixels, and the rest four-cornered
 * geometry. DrawSliced() cuts its own nine copies when the transform is upright and unmirrored,
 * and otherwise sends the pieces through DrawTexture(). Each command recorded raises draws_ by
 * one.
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
    // The upright box around the four corners. With local y up and screen y down, the bl corner
    // usually carries maxY, so the extremes are taken over all four corners.
    float minX, minY, maxX, maxY;
};

Quad Corners(const Affine2D& m, const Rect& r) {
    Quad q;
    q.bl = m.Apply({r.x, r.y});
    q.br = m.Apply({r.x + r.width, r.y});
    q.tl = m.Apply({r.x, r.y + r.height});
    q.tr = m.Apply({r.x + r.width, r.y + r.height});
    q.minX = std::min({q.bl.x, q.br.x, q.tl.x, q.tr.x});
    q.maxX = std::max({q.bl.x, q.br.x, q.tl.x, q.tr.x});
    q.minY = std::min({q.bl.y, q.br.y, q.tl.y, q.tr.y});
    q.maxY = std::max({q.bl.y, q.br.y, q.tl.y, q.tr.y});
    return q;
}

// Mirroring passes this test, because it only changes the signs of a and d; callers that care test
// those separately. A quarter turn fails it.
bool AxisAligned(const Affine2D& m) { return std::abs(m.b) < 1e-6f && std::abs(m.c) < 1e-6f; }

// The draw target's area in screen pixels, or the context's clip within it.
struct Bounds {
    float x0, y0, x1, y1;
    // Edges that merely touch count as outside: a quad whose maxX equals x0 covers no pixel of the
    // area.
    bool Excludes(const Quad& q) const { return q.maxX <= x0 || q.minX >= x1 || q.maxY <= y0 || q.minY >= y1; }
};

Bounds TargetBounds(const DrawContext& c) {
    if (!c.clipped) return {0, 0, static_cast<float>(c.screenW), static_cast<float>(c.screenH)};
    return {static_cast<float>(c.clipX), static_cast<float>(c.clipY), static_cast<float>(c.clipX + c.clipW),
            static_cast<float>(c.clipY + c.clipH)};
}

SDL_FPoint P(Vector2 v) { return {v.x, v.y}; }

}  // namespace

// The geometric mean of the two axis scales: 2 across and 8 down give a determinant of 16 and a
// result of 4. The absolute value is needed because the usual flip of y makes the determinant
// negative.
float DrawContext::pixelsPerUnit() const { return std::sqrt(std::abs(toScreen.Determinant())); }

void DrawContext::DrawTexture(const Texture& texture, const Rect& source, const Rect& local, Color tint,
                              float rasterScale) {
    tint.a *= groupAlpha;
    if (!list || tint.a <= 0.002f || source.width <= 0 || source.height <= 0 || local.width == 0 || local.height == 0)
        return;
    const Quad q = Corners(toScreen, local);
    if (TargetBounds(*this).Excludes(q)) return;  // wholly off the target or outside the clip

    // Screen pixels per source pixel along each edge of the rectangle. Lengths are measured along
    // the edges, so rotation does not alter them: a source 64 wide drawn 128 pixels long gives 2.
    const float sx = std::hypot(q.br.x - q.bl.x, q.br.y - q.bl.y) / source.width;
    const float sy = std::hypot(q.tl.x - q.bl.x, q.tl.y - q.bl.y) / source.height;
    const bool flipX = toScreen.a < 0;
    const bool flipY = toScreen.d > 0;  // local y is up, screen y is down
    const bool straight = AxisAligned(toScreen) && !flipX && !flipY;
    // Drawn straight, the part of the source on the target: large art mostly off it is rasterized
    // in part.
    Texture::Impl::Seen seen;
    if (straight) {
        const Bounds b = TargetBounds(*this);
        const float qw = std::max(q.maxX - q.minX, 1e-6f), qh = std::max(q.maxY - q.minY, 1e-6f);
        // Maps the visible part of the screen box back into source coordinates. A source 100 wide
        // drawn from -50 to 150 on a target spanning 0 to 100 is seen from 50 / 200 × 100 = 25 to
        // 150 / 200 × 100 = 75. Excludes() has already ruled out boxes with no overlap.
        seen = {source.x + (std::max(q.minX, b.x0) - q.minX) / qw * source.width,
                source.y + (std::max(q.minY, b.y0) - q.minY) / qh * source.height,
                source.x + (std::min(q.maxX, b.x1) - q.minX) / qw * source.width,
                source.y + (std::min(q.maxY, b.y1) - q.minY) / qh * source.height};
    }
    // Without a scale from the caller the larger of the two axis scales is asked for, so that
    // neither axis is requested below its drawn size. DrawSliced() passes its own, to keep one
    // raster scale for all pieces.
    const Texture::Impl::Drawable d =
        texture.impl().Acquire(rasterScale > 0 ? rasterScale : std::max(sx, sy), straight ? &seen : nullptr);
    if (!d.texture) return;
    // The source in the pixels of the whole raster.
    const float kx = static_cast<float>(d.fullWidth) / static_cast<float>(std::max(1, texture.width()));
    const float ky = static_cast<float>(d.fullHeight) / static_cast<float>(std::max(1, texture.height()));
    // Both edges are rounded and the size is their difference, so neighbouring sources share an
    // edge. At a factor of 0.5, a source from 3 to 6 covers pixels 2 to 3, and the one that starts
    // at 6 begins at 3.
    const int sx0 = static_cast<int>(std::lround(source.x * kx));
    const int sy0 = static_cast<int>(std::lround(source.y * ky));
    SDL_Rect src{sx0, sy0, static_cast<int>(std::lround((source.x + source.width) * kx)) - sx0,
                 static_cast<int>(std::lround((source.y + source.height) * ky)) - sy0};
    if (src.w <= 0 || src.h <= 0) return;

    const SDL_Color c = SdlBackend::ToSdl(tint);
    if (straight) {
        // Rounded edge by edge like the source, so rectangles that meet in local space meet on
        // screen without a gap or an overlap.
        const int x0 = static_cast<int>(std::lround(q.minX));
        const int y0 = static_cast<int>(std::lround(q.minY));
        int w = static_cast<int>(std::lround(q.maxX)) - x0;
        int h = static_cast<int>(std::lround(q.maxY)) - y0;
        if (w <= 0 || h <= 0) return;
        // Within a pixel of the source size, draw it unscaled: sharper and much cheaper.
        if (std::abs(w - src.w) <= 1 && std::abs(h - src.h) <= 1) {
            w = src.w;
            h = src.h;
        }
        SDL_Rect dst{x0, y0, w, h};
        if (d.partial()) {
            // Only what the part holds, and the screen's rectangle that shows it.
            const int cx0 = std::max(src.x, d.partX), cy0 = std::max(src.y, d.partY);
            const int cx1 = std::min(src.x + src.w, d.partX + d.width),
                      cy1 = std::min(src.y + src.h, d.partY + d.height);
            if (cx1 <= cx0 || cy1 <= cy0) return;
            const double ax = static_cast<double>(w) / src.w, ay = static_cast<double>(h) / src.h;
            // Each edge of the part is scaled from x0 and rounded by itself, so the part lands
            // where the whole image would have put it. With 100 raster pixels drawn 200 wide, ax
            // is 2, and a part from 25 to 75 goes to x0 + 50 with a width of 100.
            dst.x = x0 + static_cast<int>(std::lround((cx0 - src.x) * ax));
            dst.y = y0 + static_cast<int>(std::lround((cy0 - src.y) * ay));
            dst.w = x0 + static_cast<int>(std::lround((cx1 - src.x) * ax)) - dst.x;
            dst.h = y0 + static_cast<int>(std::lround((cy1 - src.y) * ay)) - dst.y;
            // Moves the source into the part's own pixels, which start at partX and partY. This
            // must follow the lines above, which still need src in pixels of the whole raster.
            src = {cx0 - d.partX, cy0 - d.partY, cx1 - cx0, cy1 - cy0};
            if (dst.w <= 0 || dst.h <= 0) return;
        }
        list->Copy(d.texture, src, dst, c, d.opaque);
        ++draws_;
        return;
    }
    if (d.partial()) return;  // a raster of a part is only drawn straight
    // Rotated, skewed or mirrored: two textured triangles.
    const float u0 = static_cast<float>(src.x) / static_cast<float>(d.width);
    const float v0 = static_cast<float>(src.y) / static_cast<float>(d.height);
    const float u1 = static_cast<float>(src.x + src.w) / static_cast<float>(d.width);
    const float v1 = static_cast<float>(src.y + src.h) / static_cast<float>(d.height);
    // The corners go round the outline, and the top ones take v0 since source y counts downwards.
    // Mirroring needs no special case: the corner positions already carry it.
    const SDL_Vertex v[4] = {
        {P(q.tl), c, {u0, v0}},
        {P(q.tr), c, {u1, v0}},
        {P(q.br), c, {u1, v1}},
        {P(q.bl), c, {u0, v1}},
    };
    list->Geometry(d.texture, v);
    ++draws_;
}

namespace {

// Two border sizes in pixels shrunk together, to whole pixels, to fit a span.
void FitBorders(int span, int& a, int& b) {
    if (a + b <= span) return;
    const int total = a + b;
    // The first border is rounded and the second takes the remainder, so together they fill the
    // span exactly: 5 and 5 in a span of 7 become 4 and 3.
    a = total > 0 ? static_cast<int>(std::lround(static_cast<double>(a) * span / total)) : 0;
    b = std::max(0, span - a);
}

// A stretched piece samples its slice one pixel in from each end, where there is room, so the
// pixels it repeats are its own and never the neighbouring slice's or a curve's edge.
void Inset(int& start, int& size, int drawn) {
    // Slices drawn at their own size stay whole, and those under 3 pixels have none to spare. A
    // slice of 5 starting at 10 becomes 3 starting at 11.
    if (drawn != size && size >= 3) {
        start += 1;
        size -= 2;
    }
}

}  // namespace

// The border holds left, top, right and bottom, in texture pixels; unitsPerPixel turns them into
// local units. Both routes below skip empty pieces, so a border of 0 simply drops its row or
// column.
void DrawContext::DrawSliced(const Texture& texture, const Rect& source, const float (&border)[4], const Rect& local,
                             float unitsPerPixel, Color tint, bool fillCenter) {
    const float ppu = pixelsPerUnit();
    const float rasterScale = unitsPerPixel * ppu;
    if (!AxisAligned(toScreen) || toScreen.a < 0 || toScreen.d > 0) {
        // Rotated or mirrored: piece by piece in local units, borders shrunk together to fit.
        float L = border[0] * unitsPerPixel, T = border[1] * unitsPerPixel;
        float R = border[2] * unitsPerPixel, B = border[3] * unitsPerPixel;
        // Both sides shrink by one factor and so keep their ratio: 20 and 40 in a width of 30
        // become 10 and 20, which leaves nothing for the middle.
        if (L + R > std::abs(local.width) && L + R > 0) {
            const float k = std::abs(local.width) / (L + R);
            L *= k;
            R *= k;
        }
        if (B + T > std::abs(local.height) && B + T > 0) {
            const float k = std::abs(local.height) / (B + T);
            B *= k;
            T *= k;
        }
        const Rect& s = source;
        const float srcX[4] = {s.x, s.x + border[0], s.x + s.width - border[2], s.x + s.width};
        const float srcY[4] = {s.y, s.y + border[1], s.y + s.height - border[3], s.y + s.height};
        const float dstX[4] = {local.x, local.x + L, local.x + local.width - R, local.x + local.width};
        // Runs from the top edge down, against local y, to keep row 0 paired with the top of the
        // source. That is why each piece's lower edge is dstY[row + 1].
        const float dstY[4] = {local.y + local.height, local.y + local.height - T, local.y + B, local.y};
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col) {
                if (row == 1 && col == 1 && !fillCenter) continue;
                const Rect src{srcX[col], srcY[row], srcX[col + 1] - srcX[col], srcY[row + 1] - srcY[row]};
                const Rect dst{dstX[col], dstY[row + 1], dstX[col + 1] - dstX[col], dstY[row] - dstY[row + 1]};
                if (src.width <= 0 || src.height <= 0 || dst.width <= 0 || dst.height <= 0) continue;
                // The tint goes on without groupAlpha, because DrawTexture() multiplies it in.
                // Applied here as well, a group at 0.5 would draw at 0.25.
                DrawTexture(texture, src, dst, tint, rasterScale);
            }
        return;
    }

    tint.a *= groupAlpha;
    if (!list || tint.a <= 0.002f || source.width <= 0 || source.height <= 0 || local.width <= 0 || local.height <= 0)
        return;
    const Quad q = Corners(toScreen, local);
    const Bounds bounds = TargetBounds(*this);
    if (bounds.Excludes(q)) return;
    const Texture::Impl::Drawable d = texture.impl().Acquire(rasterScale);
    // The slice edges below are counted in pixels of the whole raster, so a partial one cannot be
    // used.
    if (!d.texture || d.partial()) return;
    const double kx = static_cast<double>(d.width) / std::max(1, texture.width());
    const double ky = static_cast<double>(d.height) / std::max(1, texture.height());
    auto px = [](double v) { return static_cast<int>(std::lround(v)); };
    // The slices' edges in raster pixels (y from the top).
    const int sx[4] = {px(source.x * kx), px((source.x + border[0]) * kx),
                       px((source.x + source.width - border[2]) * kx), px((source.x + source.width) * kx)};
    const int sy[4] = {px(source.y * ky), px((source.y + border[1]) * ky),
                       px((source.y + source.height - border[3]) * ky), px((source.y + source.height) * ky)};
    // The rectangle on whole screen pixels; a border is as wide as its slice of the raster when
    // the raster matches the drawn scale, else as the scale says.
    const int x0 = px(q.minX), x3 = px(q.maxX), y0 = px(q.minY), y3 = px(q.maxY);
    if (x3 <= x0 || y3 <= y0) return;
    auto side = [&](int slice, float texturePixels) {
        // For a slice of 12 raster pixels, a border of 10 at 0.5 units per pixel and 2.5 pixels
        // per unit wants 12.5, rounded to 13; that is within one, so 12 is used and the border is
        // not resampled. If 20 were wanted, 20 would be used.
        const int wanted = px(texturePixels * unitsPerPixel * ppu);
        return std::abs(slice - wanted) <= 1 ? slice : wanted;
    };
    int L = side(sx[1] - sx[0], border[0]), R = side(sx[3] - sx[2], border[2]);
    int T = side(sy[1] - sy[0], border[1]), B = side(sy[3] - sy[2], border[3]);
    // Must come before the edges are laid out: with L + R no wider than the span, dx never runs
    // backwards, and the same holds for dy.
    FitBorders(x3 - x0, L, R);
    FitBorders(y3 - y0, T, B);
    const int dx[4] = {x0, x0 + L, x3 - R, x3};
    const int dy[4] = {y0, y0 + T, y3 - B, y3};
    const SDL_Color c = SdlBackend::ToSdl(tint);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            if (row == 1 && col == 1 && !fillCenter) continue;
            SDL_Rect dst{dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
            SDL_Rect src{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
            if (dst.w <= 0 || dst.h <= 0 || src.w <= 0 || src.h <= 0) continue;
            // Tested per piece, since a large panel may overlap the area with only a few of its
            // nine.
            if (dst.x >= bounds.x1 || dst.x + dst.w <= bounds.x0 || dst.y >= bounds.y1 || dst.y + dst.h <= bounds.y0)
                continue;
            // Only the middle column takes up spare width and only the middle row spare height, so
            // the inset applies along those directions and the borders keep their full thickness.
            if (col == 1) Inset(src.x, src.w, dst.w);
            if (row == 1) Inset(src.y, src.h, dst.h);
            list->Copy(d.texture, src, dst, c, d.opaque);
            ++draws_;
        }
}

void DrawContext::FillRect(const Rect& local, Color color) {
    color.a *= groupAlpha;
    if (!list || color.a <= 0.002f || local.width == 0 || local.height == 0) return;
    const Quad q = Corners(toScreen, local);
    if (q.maxX <= 0 || q.minX >= static_cast<float>(screenW) || q.maxY <= 0 || q.minY >= static_cast<float>(screenH))
        return;
    const SDL_Color c = SdlBackend::ToSdl(color);
    // Unlike a texture, a plain colour looks the same mirrored, so no test of the signs is needed.
    if (AxisAligned(toScreen)) {
        const int x0 = static_cast<int>(std::lround(q.minX));
        const int y0 = static_cast<int>(std::lround(q.minY));
        SDL_Rect r{x0, y0, static_cast<int>(std::lround(q.maxX)) - x0, static_cast<int>(std::lround(q.maxY)) - y0};
        if (r.w <= 0 || r.h <= 0) return;
        list->Fill(r, c);
        ++draws_;
        return;
    }
    // There is no texture to sample, so the texture coordinates are left at zero.
    const SDL_Vertex v[4] = {{P(q.tl), c, {0, 0}}, {P(q.tr), c, {0, 0}}, {P(q.br), c, {0, 0}}, {P(q.bl), c, {0, 0}}};
    list->Geometry(nullptr, v);
    ++draws_;
}

}  // namespace engine
