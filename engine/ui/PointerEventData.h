// What a pointer handler is told: where the pointer is and was, what it pressed and drags, and the conversions.
#pragma once

#include <optional>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

class Camera;
class Canvas;
class GameObject;
class Transform;

class PointerEventData {
public:
    Vector2 position;                             // screen pixels, origin top left, y down
    Vector2 delta;                                // since the previous pointer event
    Vector2 pressPosition;                        // where the pointer went down
    GameObject* pointerPress = nullptr;           // the receiver of the down (and of the up and the tap)
    GameObject* pointerDrag = nullptr;            // the receiver of the drags
    GameObject* pointerCurrentRaycast = nullptr;  // the topmost object under the pointer now
    Canvas* pressCanvas = nullptr;                // the canvas of the object pressed
    Camera* pressEventCamera = nullptr;           // its camera (nullptr on overlay canvases)
    bool dragging = false;
    bool eligibleForClick = false;
    // 1 for a single tap; 2 (or more) when the tap follows the previous one on the same object
    // within kDoubleClickSeconds and kDoubleClickPixels of it (a double click).
    int clickCount = 0;
    static constexpr double kDoubleClickSeconds = 0.4;
    static constexpr float kDoubleClickPixels = 24;

    // The pointer in the world, through the given camera, else the press's, else the main one.
    Vector3 WorldPosition(const Camera* camera = nullptr, float worldZ = 0) const;
    // The pointer in a transform's local space (layout units of a RectTransform, from its pivot).
    std::optional<Vector2> LocalPosition(const Transform& transform) const;
    // The pointer in a canvas's layout units from its top-left corner.
    Vector2 LayoutPosition(const Canvas& canvas) const;
};

}  // namespace engine
