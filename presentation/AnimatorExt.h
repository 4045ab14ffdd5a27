// The length of a named clip of an animator's controller.
#pragma once

#include <string>

namespace engine {
class Animator;
}

namespace VantorGame {

class AnimatorExt {
public:
    // 0 without an animator, a name or a controller, or when the controller has no clip of that name.
    static float GetClipLength(const engine::Animator* animator, const std::string& clipName);
};

}  // namespace VantorGame
