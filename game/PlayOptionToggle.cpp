/*
 * Carries the option's value to the toggle whenever the object is enabled, and the player's change
 * back to the store as 1 or 0.
 */
#include "game/PlayOptionToggle.h"

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Toggle.h"
#include "settings/PlayOptions.h"

namespace VantorGame {

void PlayOptionToggle::Start() {
    toggle_ = gameObject()->GetComponent<engine::Toggle>();
    if (!toggle_) {
        spdlog::error("fernhollow: the option toggle \"{}\" has no Toggle", option);
        return;
    }
    toggle_->onValueChanged().AddListener([this](bool on) {
        if (PlayOptions* options = PlayOptions::Instance()) options->Set(option, on ? 1 : 0);
    });
    // An OnEnable that came before this point found no toggle and returned, so the stored value is
    // shown now.
    OnEnable();
}

void PlayOptionToggle::OnEnable() {
    if (!toggle_) return;
    const PlayOptions* options = PlayOptions::Instance();
    const std::optional<int> value = options ? options->Get(option) : std::nullopt;
    if (!value) {
        spdlog::error("fernhollow: the option toggle names \"{}\", which is no option", option);
        return;
    }
    // With a notification the listener above would write back to the store, and a stored 2, which
    // shows as on, would turn into 1.
    toggle_->SetIsOnWithoutNotify(*value != 0);
}

}  // namespace VantorGame
