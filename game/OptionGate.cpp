/*
 * Reads the option each frame and touches the child only when its state differs; a missing option
 * store or an unknown key counts as off.
 */
#include "game/OptionGate.h"

#include "engine/core/GameObject.h"
#include "settings/PlayOptions.h"

namespace VantorGame {

void OptionGate::Update() {
    engine::GameObject* child = gameObject()->FindChild(target);
    if (!child) return;
    const PlayOptions* options = PlayOptions::Instance();
    const bool on = options && options->Get(option).value_or(0) != 0;
    if (child->activeSelf() != on) child->SetActive(on);
}

}  // namespace VantorGame
