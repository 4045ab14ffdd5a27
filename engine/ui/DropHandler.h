// Receives a drag that ends over this receiver.
#pragma once

namespace engine {

class PointerEventData;

class DropHandler {
public:
    virtual ~DropHandler() = default;
    virtual void OnDrop(PointerEventData& eventData) = 0;
};

}  // namespace engine
