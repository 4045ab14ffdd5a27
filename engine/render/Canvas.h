// The root of a drawn interface tree: how its layout units reach the screen, and its place in the drawing order.
#pragma once

#include <memory>
#include <optional>

#include "engine/core/Affine2D.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

namespace engine {

class Camera;
class RectTransform;
class Transform;

// Spaces (see README.md): screen points are pixels from the top-left corner, y down. An overlay
// canvas's root is driven so that its world space is screen pixels from the bottom-left corner, y
// up, and its rectangle is the screen in layout units (size = screen / scale factor). A camera
// canvas's root is driven to fill its camera's view, so one layout unit is scaleFactor / camera
// pixelsPerUnit world units (0.0015625 at 720×1280 with orthographic size 1). A world canvas's
// root is placed and scaled by its author. Canvases draw in this order: world and camera canvases,
// then overlay canvases, each group by sortingOrder, equal orders in hierarchy order.
class Canvas : public Behaviour {
public:
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode m) { renderMode_ = m; }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    // A canvas inside another draws with its root unless it overrides the sorting.
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool on) { overrideSorting_ = on; }
    // The camera of a camera or world canvas; nullptr means Camera::main().
    void SetWorldCamera(Camera* camera);
    // Distance in front of the camera of a camera canvas (its world z offset).
    float planeDistance() const { return planeDistance_; }
    void SetPlaneDistance(float d) { planeDistance_ = d; }

    RectTransform* rectTransform() const;
    // The outermost enabled canvas this one sits in (itself when there is none).
    Canvas* rootCanvas() const;
    bool isRootCanvas() const;
    // The camera that shows the canvas; nullptr for overlay canvases (and when there is none).
    Camera* camera() const;
    // Screen pixels per layout unit on a screen-space canvas (the CanvasScaler on the object, or 1).
    float scaleFactor() const;
    // The canvas's world space to screen pixels (needs a camera unless overlay).
    std::optional<Affine2D> WorldToScreen() const;
    // Drives a screen-space root to the screen size; the renderer calls it each frame.
    void UpdateRootTransform();

    // Layout units from the canvas's top-left corner (the script's coordinates) to screen pixels
    // and back.
    Vector2 TopLeftLayoutToScreen(Vector2 layout) const;
    Vector2 ScreenToTopLeftLayout(Vector2 screen) const;

    // The canvas an object draws on (the root of the nearest enabled canvas above it), or nullptr.
    static Canvas* Of(const Transform& t);
    // An object's local space to screen pixels: through its canvas, or Camera::main() for world
    // objects outside any canvas. Empty when there is no way to the screen.
    static std::optional<Affine2D> LocalToScreen(const Transform& t);
    // A screen point in the local space of a transform (of a RectTransform: relative to its pivot).
    static std::optional<Vector2> ScreenToLocalPoint(const Transform& t, Vector2 screen);
    static std::optional<Vector2> LocalToScreenPoint(const Transform& t, Vector2 local);

private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    Ref<Camera> camera_;
    float planeDistance_ = 100;
};

}  // namespace engine
