/*
 * Holds the toggles that joined through Toggle::SetGroup and turns the rest off when one reports
 * itself on. The list does not own them; each member points back at the group, and either side
 * drops the link when it is destroyed.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

ToggleGroup::~ToggleGroup() { Detach(); }

void ToggleGroup::OnDestroy() { Detach(); }

void ToggleGroup::Detach() {
    for (Toggle* t : toggles_) t->group_ = nullptr;
    toggles_.clear();
}

void ToggleGroup::Add(Toggle* t) {
    if (std::find(toggles_.begin(), toggles_.end(), t) == toggles_.end()) toggles_.push_back(t);
}

void ToggleGroup::Remove(Toggle* t) { std::erase(toggles_, t); }

void ToggleGroup::TurnedOn(Toggle* on, bool notify) {
    // A copy, because Set may call listeners that add or remove toggles while the loop runs.
    const auto others = toggles_;
    for (Toggle* t : others)
        if (t != on && t->isOn()) t->Set(false, notify);
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : toggles_)
        if (t->isOn()) out.push_back(t);
    return out;
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](Toggle* t) { return t->isOn(); });
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    const auto all = toggles_;
    for (Toggle* t : all) t->Set(false, notify);
}

void ToggleGroup::EnsureValidState() {
    if (allowSwitchOff_ || toggles_.empty()) return;
    if (!AnyTogglesOn()) {
        toggles_.front()->SetIsOn(true);
        return;
    }
    // With A off and B and C on, B stays and C is turned off.
    Toggle* first = ActiveToggles().front();
    TurnedOn(first, true);
}

void ToggleGroup::Start() { EnsureValidState(); }

}  // namespace engine
