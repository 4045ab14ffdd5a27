// Receives the pointer going down on its object (or a child without a handler of its own).
#pragma once

namespace engine {

class PointerEventData;

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

}  // namespace engine
