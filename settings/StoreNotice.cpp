/*
 * Checks the preference store on a timer and switches the object's children to match, leaving the
 * object itself alone so that hiding the notice does not stop the checks.
 */
#include "settings/StoreNotice.h"

#include <cstddef>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"

namespace VantorGame {

void StoreNotice::Update() {
    sinceCheck_ += engine::Time::unscaledDeltaTime();
    if (sinceCheck_ < kCheckSeconds) return;
    sinceCheck_ = 0;
    Refresh();
}

void StoreNotice::Refresh() {
    shown_ = !engine::PlayerPrefs::Instance().Saving();
    engine::GameObject& self = *gameObject();
    for (std::size_t i = 0; i < self.childCount(); ++i) {
        engine::GameObject* child = self.child(i);
        // A child already in the right state is left alone, so a steady store causes no SetActive
        // calls.
        if (child->activeSelf() != shown_) child->SetActive(shown_);
    }
}

}  // namespace VantorGame
