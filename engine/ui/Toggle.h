// An on/off control with a checkmark graphic; in a ToggleGroup, one of the group is on at a time.
#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/PointerClickHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Signal.h"

namespace engine {

class Graphic;
class ToggleGroup;

// The checkmark shows through its crossFadeAlpha (1 on, 0 off), so its own colour stays as
// authored. onValueChanged is called with the new value whenever it changes.
class Toggle : public Selectable, public PointerClickHandler {
public:
    ~Toggle() override;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    Signal<bool>& onValueChanged() { return onValueChanged_; }
    Graphic* graphic() const;
    void SetGraphic(Graphic* checkmark);
    ToggleGroup* group() const { return group_; }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& eventData) override;
    void Awake() override;
    void OnDestroy() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowCheckmark();

    bool isOn_ = false;
    Signal<bool> onValueChanged_;
    Ref<Graphic> graphic_;
    ToggleGroup* group_ = nullptr;
};

}  // namespace engine
