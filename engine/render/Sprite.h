// A picture cut from a texture: its rectangle, pivot, pixels per world unit and 9-slice border.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/render/Texture.h"

namespace engine {

// The rectangle is in texture pixels from the texture's top-left corner (y downwards); the border
// is in the same pixels, measured inwards from each edge. A sprite's native size in layout units
// is its rectangle's size in pixels.
struct SpriteBorder {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
    bool empty() const { return left <= 0 && bottom <= 0 && right <= 0 && top <= 0; }
};

class Sprite {
public:
    using Border = SpriteBorder;

    Sprite(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100,
           Border border = {});
    // The whole texture as one sprite; nullptr for a null texture.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, std::string name = {});

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    const Rect& rect() const { return rect_; }
    Vector2 size() const { return rect_.size(); }
    Vector2 pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    const Border& border() const { return border_; }
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // A copy with another border (for a sliced image whose template names the border).
    std::shared_ptr<Sprite> WithBorder(Border border) const;

private:
    std::shared_ptr<Texture> texture_;
    Rect rect_;
    Vector2 pivot_;
    float pixelsPerUnit_;
    Border border_;
    std::string name_;
};

}  // namespace engine
