/*
 * Converts between world positions and screen pixels for an unrotated view centred on the camera.
 * orthographicSize() gives half the visible world height, pixelsPerUnit() follows from it, and the
 * matrix and both point conversions rest on that one scale. Enabled cameras sit in a shared list
 * that main() searches.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

void Camera::OnEnable() { Enabled().push_back(this); }
void Camera::OnDisable() { std::erase(Enabled(), this); }

Camera* Camera::main() {
    Camera* best = nullptr;
    // The strict test keeps the camera enabled first among equal depths.
    for (Camera* c : Enabled())
        if (!best || c->depth_ < best->depth_) best = c;
    return best;
}

float Camera::orthographicSize() const {
    if (shortSide_ <= 0) return orthographicSize_;
    const float h = static_cast<float>(Screen::height());
    // A short side of 2 on a 720 by 1280 screen gives 2 * 1280 / 1440, about 1.78; on 1280 by 720
    // it gives 1.
    return shortSide_ * h / (2 * std::min(h, static_cast<float>(Screen::width())));
}

float Camera::pixelsPerUnit() const { return static_cast<float>(Screen::height()) / (2 * orthographicSize()); }

Affine2D Camera::WorldToScreenMatrix() const {
    const float ppu = pixelsPerUnit();
    const Vector3 c = transform()->position();
    Affine2D m;
    m.a = ppu;
    // World y points up and screen y down, hence the minus here and the plus in ty.
    m.d = -ppu;
    m.tx = static_cast<float>(Screen::width()) / 2 - c.x * ppu;
    m.ty = static_cast<float>(Screen::height()) / 2 + c.y * ppu;
    return m;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector2 p = WorldToScreenMatrix().Apply(world.xy());
    return {p, world.z - transform()->position().z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Vector2 p = WorldToScreenMatrix().Inverse().Apply(screen.xy());
    return {p, transform()->position().z + screen.z};
}

Rect Camera::worldView() const {
    const Vector3 c = transform()->position();
    const float h = orthographicSize() * 2;
    const float w = h * static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
    return {c.x - w / 2, c.y - h / 2, w, h};
}

}  // namespace engine
