// An orthographic camera over the world: what part of the world the screen shows, and the conversions.
#pragma once

#include "engine/core/Affine2D.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector3.h"

namespace engine {

// The camera looks down z at its object's world (x, y), unrotated. orthographicSize is half the
// world height the screen shows; one world unit is Screen::height() / (2 × orthographicSize)
// pixels. Screen points are pixels from the top-left corner, y downwards; a screen point's z is
// the distance along z from the camera (world z = camera z + screen z).
//
// With a short-side size set (> 0), the screen's short side always shows that many world units
// and orthographicSize follows the screen's shape: a camera canvas whose scaler matches the short
// side then keeps one world scale per layout unit in portrait and landscape alike.
class Camera : public Behaviour {
public:
    float orthographicSize() const;
    void SetOrthographicSize(float halfHeight) { orthographicSize_ = halfHeight > 0 ? halfHeight : orthographicSize_; }
    float shortSideSize() const { return shortSide_; }
    // 0 (or less) switches the short-side size off; orthographicSize is then the one set.
    void SetShortSideSize(float worldUnits) { shortSide_ = worldUnits > 0 ? worldUnits : 0; }
    Color backgroundColor() const { return background_; }
    void SetBackgroundColor(Color c) { background_ = c; }
    // Cameras of lower depth draw their world content first.
    int depth() const { return depth_; }
    void SetDepth(int depth) { depth_ = depth; }

    // The enabled camera of lowest depth (earliest made among equals); nullptr when there is none.
    static Camera* main();

    float pixelsPerUnit() const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // World units to screen pixels, as a map.
    Affine2D WorldToScreenMatrix() const;
    // The world rectangle the screen shows.
    Rect worldView() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    float orthographicSize_ = 5;
    float shortSide_ = 0;
    Color background_{0.1f, 0.3f, 0.2f, 1};
    int depth_ = 0;
};

}  // namespace engine
