// Receives the start of a drag, once the pointer has moved past the drag threshold.
#pragma once

namespace engine {

class PointerEventData;

class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
