// A pressable control: a tap while interactable calls its onClick listeners.
#pragma once

#include "engine/ui/PointerClickHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Signal.h"

namespace engine {

class Button : public Selectable, public PointerClickHandler {
public:
    Signal<>& onClick() { return onClick_; }
    // What a tap does: onClick, when interactable.
    void Press();
    void OnPointerClick(PointerEventData& eventData) override;

private:
    Signal<> onClick_;
};

}  // namespace engine
