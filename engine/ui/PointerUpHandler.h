// Receives the pointer coming up after it went down on this receiver, wherever it is then.
#pragma once

namespace engine {

class PointerEventData;

class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

}  // namespace engine
