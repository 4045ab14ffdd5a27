// Keeps one toggle of a set on: turning one on turns the others off.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {

class Toggle;

class ToggleGroup : public Behaviour {
public:
    ~ToggleGroup() override;

    // Whether the one that is on may be turned off by a tap, leaving none on.
    bool allowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool on) { allowSwitchOff_ = on; }
    const std::vector<Toggle*>& toggles() const { return toggles_; }
    std::vector<Toggle*> ActiveToggles() const;
    bool AnyTogglesOn() const;
    void SetAllTogglesOff(bool notify = true);
    // Without switch-off, makes sure exactly one toggle is on (the first one on, else the first).
    void EnsureValidState();

    void Start() override;
    void OnDestroy() override;

private:
    friend class Toggle;
    void Add(Toggle* t);
    void Remove(Toggle* t);
    void TurnedOn(Toggle* t, bool notify);
    void Detach();

    bool allowSwitchOff_ = false;
    std::vector<Toggle*> toggles_;
};

}  // namespace engine
