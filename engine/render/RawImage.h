// A whole texture (or a part of it by uv rectangle) drawn in its RectTransform; pictures loaded at run time.
#pragma once

#include <memory>

#include "engine/render/Graphic.h"
#include "engine/render/Texture.h"

namespace engine {

class RawImage : public Graphic {
public:
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }
    // Fractions of the texture, origin at its lower-left corner (y up); clamped to the texture.
    Rect uvRect() const { return uv_; }
    void SetUvRect(Rect uv) { uv_ = uv; }

    void SetNativeSize();
    Vector2 preferredSize() const override;
    void OnDraw(DrawContext& context) override;

private:
    std::shared_ptr<Texture> texture_;
    Rect uv_{0, 0, 1, 1};
};

}  // namespace engine
