/*
 * Keeps the object's Animator from Awake on and plays one of two states by number; without an
 * Animator nothing happens.
 */
#include "goals/UIExp.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

namespace VantorGame {

void UIExp::Awake() { animator = engine::Ref<engine::Animator>(gameObject()->GetComponent<engine::Animator>()); }

void UIExp::PlayAnim(int num) {
    if (engine::Animator* a = animator.get()) a->Play(num == 1 ? "Open" : "Close");
}

}  // namespace VantorGame
