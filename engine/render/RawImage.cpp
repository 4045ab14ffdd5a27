/*
 * Draws the part of a texture chosen by a uv rectangle, stretched over the object's own rectangle.
 * The native and preferred sizes come from the same uv fraction of the texture's pixels.
 */
#include "engine/render/RawImage.h"

#include <algorithm>

#include "engine/core/RectTransform.h"
#include "engine/render/DrawContext.h"

namespace engine {

void RawImage::SetNativeSize() {
    if (!texture_) return;
    if (RectTransform* rt = rectTransform())
        rt->SetSize(
            {static_cast<float>(texture_->width()) * uv_.width, static_cast<float>(texture_->height()) * uv_.height});
}

Vector2 RawImage::preferredSize() const {
    if (!texture_) return {-1, -1};
    return {static_cast<float>(texture_->width()) * uv_.width, static_cast<float>(texture_->height()) * uv_.height};
}

void RawImage::OnDraw(DrawContext& ctx) {
    if (!texture_) return;
    const float w = static_cast<float>(texture_->width());
    const float h = static_cast<float>(texture_->height());
    const float u0 = std::clamp(uv_.x, 0.0f, 1.0f), u1 = std::clamp(uv_.x + uv_.width, 0.0f, 1.0f);
    const float v0 = std::clamp(uv_.y, 0.0f, 1.0f), v1 = std::clamp(uv_.y + uv_.height, 0.0f, 1.0f);
    if (u1 <= u0 || v1 <= v0) return;
    // uv runs upwards while the source rectangle runs down from the top, hence 1 - v1: with h 100
    // and v from 0.25 to 0.5, it starts at 50 and is 25 high.
    const Rect src{u0 * w, (1 - v1) * h, (u1 - u0) * w, (v1 - v0) * h};
    ctx.DrawTexture(*texture_, src, rect(), drawColor());
}

}  // namespace engine
