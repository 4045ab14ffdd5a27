/*
 * Looks up the length of an animator's clip by name, giving 0 when there is nothing to ask.
 */
#include "presentation/AnimatorExt.h"

#include "engine/anim/Animator.h"

namespace VantorGame {

float AnimatorExt::GetClipLength(const engine::Animator* animator, const std::string& clipName) {
    if (!animator || clipName.empty() || !animator->controller()) return 0;
    return animator->ClipLength(clipName);
}

}  // namespace VantorGame
