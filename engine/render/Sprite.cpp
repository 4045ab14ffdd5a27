/*
 * Builds sprites over a shared texture, each with its own rectangle, border and name.
 */
#include "engine/render/Sprite.h"

namespace engine {

// A pixelsPerUnit of zero or less becomes 100.
Sprite::Sprite(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot, float pixelsPerUnit, Border border)
    : texture_(std::move(texture)),
      rect_(rect),
      pivot_(pivot),
      pixelsPerUnit_(pixelsPerUnit > 0 ? pixelsPerUnit : 100),
      border_(border) {
    if (texture_) name_ = texture_->name();
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, std::string name) {
    if (!texture) return nullptr;
    // Measured before the texture pointer is moved away on the next line.
    const Rect whole{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    auto sprite = std::make_shared<Sprite>(std::move(texture), whole);
    if (!name.empty()) sprite->name_ = std::move(name);
    return sprite;
}

std::shared_ptr<Sprite> Sprite::WithBorder(Border border) const {
    auto copy = std::make_shared<Sprite>(texture_, rect_, pivot_, pixelsPerUnit_, border);
    // The constructor took the texture's name, so a name given to this sprite has to be carried
    // over.
    copy->name_ = name_;
    return copy;
}

}  // namespace engine
