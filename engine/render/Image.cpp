/*
 * Draws a sprite into its rectangle with a single texture draw, or passes it on for nine-slice
 * drawing. OnDraw works on local copies of the target and source rectangles, which the filled and
 * aspect cases trim before the shared DrawTexture call at the end. A missing sprite or texture
 * gives a plain coloured rectangle instead, whatever the type. The target has y running up while
 * source rows run down, so vertical trimming treats the two differently.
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
            // Without a border there is nothing to slice, so the sprite is stretched over the
            // whole rectangle below.
            break;
        case Type::Filled: {
            const float f = fillAmount_;
            if (f <= 0) return;
            if (fillMethod_ == FillMethod::Horizontal) {
                const float keepLocal = r.width * f;
                const float keepSrc = src.width * f;
                // Both rectangles lose the same fraction, so the sprite is cropped and not
                // squeezed: at 0.25 with origin 1, a target from 0 to 200 becomes 150 to 200.
                if (fillOrigin_ == 1) {
                    r.x += r.width - keepLocal;
                    src.x += src.width - keepSrc;
                }
                r.width = keepLocal;
                src.width = keepSrc;
            } else {
                const float keepLocal = r.height * f;
                const float keepSrc = src.height * f;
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
            if (preserveAspect_ && src.width > 0 && src.height > 0 && r.width > 0 && r.height > 0) {
                const float spriteRatio = src.width / src.height;
                const float rectRatio = r.width / r.height;
                const RectTransform* rt = rectTransform();
                const Vector2 pivot = rt ? rt->pivot() : Vector2{0.5f, 0.5f};
                // A 200x100 sprite in a 100x100 rectangle has ratio 2 against 1, so the height
                // drops to 50 and a pivot.y of 0.5 moves y up by 25.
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
    const Sprite::Border& b = sprite_->border();
    const float border[4] = {b.left, b.top, b.right, b.bottom};
    ctx.DrawSliced(*sprite_->texture(), sprite_->rect(), border, r, 1 / ppuMultiplier_, c, fillCenter_);
}

}  // namespace engine
