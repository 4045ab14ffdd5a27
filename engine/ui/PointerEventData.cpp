/*
 * Converts the stored screen position into world, local or canvas layout coordinates when asked,
 * leaving the event itself unchanged.
 */
#include "engine/ui/PointerEventData.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"

namespace engine {

Vector3 PointerEventData::WorldPosition(const Camera* camera, float worldZ) const {
    if (!camera) camera = pressEventCamera;
    if (!camera) camera = Camera::main();
    // With no camera at all, the screen pixels are passed on as world x and y.
    if (!camera) return {position, worldZ};
    const Vector3 w = camera->ScreenToWorldPoint({position, 0});
    // The camera's own z is dropped for the caller's plane.
    return {w.x, w.y, worldZ};
}

std::optional<Vector2> PointerEventData::LocalPosition(const Transform& transform) const {
    return Canvas::ScreenToLocalPoint(transform, position);
}

Vector2 PointerEventData::LayoutPosition(const Canvas& canvas) const { return canvas.ScreenToTopLeftLayout(position); }

}  // namespace engine
