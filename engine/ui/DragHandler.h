// Receives each pointer movement of a drag that began on this receiver.
#pragma once

namespace engine {

class PointerEventData;

class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
