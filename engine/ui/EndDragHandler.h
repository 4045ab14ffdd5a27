// Receives the end of a drag that began on this receiver (the pointer came up).
#pragma once

namespace engine {

class PointerEventData;

class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
