/*
 * Draws a sprite by trimming or dividing a source and a target rectangle in step and passing each
 * pair to the DrawContext; without a sprite or texture it fills the rectangle with the drawn
 * colour. Source rows run down while local y runs up, so vertical steps pair the top of the source
 * with the largest local y. A sliced image whose sprite has no border is drawn stretched, like a
 * simple one.
 */
#include "engine/render/Image.h"

#include <algorithm>

#include "engine/core/RectTransform.h"
#include "engine/render/DrawContext.h"

namespace engine {

void Image::SetNativeSize() {
    if (!sprite_) return;
    if (RectTransform* rt = rectTransform()) rt->SetSize(sprite_->size());
}

Vector2 Image::preferredSize() const { return sprite_ ? sprite_->size() : Vector2{-1, -1}; }

void Image::OnDraw(DrawContext& ctx) {
    Rect r = rect();
    const Color c = drawColor();
    if (!sprite_ || !sprite_->texture()) {
        ctx.FillRect(r, c);
        return;
    }
    const Texture& tex = *sprite_->texture();
    Rect src = sprite_->rect();
    switch (type_) {
        case Type::Sliced:
            if (!sprite_->border().empty()) {
                DrawSliced(ctx, r, c);
                return;
            }
            break;
        case Type::Filled: {
            const float f = fillAmount_;
            if (f <= 0) return;
            // Both rectangles are cut by the same fraction, so the picture is cropped, not
            // squeezed. With a width of 200, a source width of 100 and an amount of 0.25, 50 units
            // show 25 source pixels; origin 1 starts them 150 and 75 further right.
            if (fillMethod_ == FillMethod::Horizontal) {
                const float keepLocal = r.width * f;
                const float keepSrc = src.width * f;
                if (fillOrigin_ == 1) {
                    r.x += r.width - keepLocal;
                    src.x += src.width - keepSrc;
                }
                r.width = keepLocal;
                src.width = keepSrc;
            } else {
                const float keepLocal = r.height * f;
                const float keepSrc = src.height * f;
                // From the top, only the target moves, since the source already starts at its top
                // row; from the bottom, only the source start moves.
                if (fillOrigin_ == 1)
                    r.y += r.height - keepLocal;  // from the top
                else
                    src.y += src.height - keepSrc;  // from the bottom (source rows run down)
                r.height = keepLocal;
                src.height = keepSrc;
            }
            break;
        }
        case Type::Simple:
            // The size checks keep the two ratios from dividing by zero.
            if (preserveAspect_ && src.width > 0 && src.height > 0 && r.width > 0 && r.height > 0) {
                const float spriteRatio = src.width / src.height;
                const float rectRatio = r.width / r.height;
                const RectTransform* rt = rectTransform();
                const Vector2 pivot = rt ? rt->pivot() : Vector2{0.5f, 0.5f};
                // The sprite is relatively wider, so the height shrinks: 200x100 in a 100x100
                // rectangle gets h = 50, and a pivot of 0.5 raises r.y by 25.
                if (spriteRatio > rectRatio) {
                    const float h = r.width / spriteRatio;
                    r.y += (r.height - h) * pivot.y;
                    r.height = h;
                } else {
                    const float w = r.height * spriteRatio;
                    r.x += (r.width - w) * pivot.x;
                    r.width = w;
                }
            }
            break;
    }
    ctx.DrawTexture(tex, src, r, c);
}

void Image::DrawSliced(DrawContext& ctx, const Rect& r, Color c) const {
    const Texture& tex = *sprite_->texture();
    const Rect s = sprite_->rect();
    const Sprite::Border& b = sprite_->border();
    // Border widths in local units, shrunk together when the rectangle is smaller than they are.
    float L = b.left / ppuMultiplier_, R = b.right / ppuMultiplier_;
    float B = b.bottom / ppuMultiplier_, T = b.top / ppuMultiplier_;
    // Borders of 30 and 30 in a width of 40 get k = 2/3, so each becomes 20 and no width is left
    // for the middle column.
    if (L + R > std::abs(r.width) && L + R > 0) {
        const float k = std::abs(r.width) / (L + R);
        L *= k;
        R *= k;
    }
    if (B + T > std::abs(r.height) && B + T > 0) {
        const float k = std::abs(r.height) / (B + T);
        B *= k;
        T *= k;
    }
    const float scale = ctx.pixelsPerUnit() / ppuMultiplier_;
    // Four cut lines on each axis bound three columns and three rows; index 0 is the left or the
    // top in both source and target.
    const float srcX[4] = {s.x, s.x + b.left, s.x + s.width - b.right, s.x + s.width};
    const float srcY[4] = {s.y, s.y + b.top, s.y + s.height - b.bottom, s.y + s.height};  // top to bottom
    const float dstX[4] = {r.x, r.x + L, r.x + r.width - R, r.x + r.width};
    const float dstY[4] = {r.y + r.height, r.y + r.height - T, r.y + B, r.y};  // top to bottom
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            if (row == 1 && col == 1 && !fillCenter_) continue;
            const Rect src{srcX[col], srcY[row], srcX[col + 1] - srcX[col], srcY[row + 1] - srcY[row]};
            const Rect dst{dstX[col], dstY[row + 1], dstX[col + 1] - dstX[col], dstY[row] - dstY[row + 1]};
            // Skips cells without area, such as those of a zero border or a squeezed-out middle.
            if (src.width <= 0 || src.height <= 0 || dst.width <= 0 || dst.height <= 0) continue;
            ctx.DrawTexture(tex, src, dst, c, scale);
        }
}

}  // namespace engine
