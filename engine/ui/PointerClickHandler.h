// Receives a tap: down and up on the same receiver without a drag in between.
#pragma once

namespace engine {

class PointerEventData;

class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

}  // namespace engine
