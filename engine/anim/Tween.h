// Tweens in a chained style: Tween::Move(transform, to, 0.2).SetEase(Ease::InCubic).SetId("In").OnComplete(f).
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/anim/TweenHandle.h"
#include "engine/anim/TweenPath.h"
#include "engine/core/Vector3.h"

namespace engine {

class GameObject;
class Transform;

// Every tween starts from the value its property has when the tween starts (after its delay),
// eases with Ease::OutQuad unless told otherwise, and has the transform's (or faded object's)
// object as its target. Timing rules: TweenSystem.h. Without an application, or for a null
// transform, nothing is made (logged) and the handle is empty.
class Tween {
public:
    static TweenHandle Move(Transform* transform, Vector3 to, double duration);       // world position
    static TweenHandle LocalMove(Transform* transform, Vector3 to, double duration);  // local position
    static TweenHandle LocalMoveX(Transform* transform, float x, double duration);
    static TweenHandle LocalMoveY(Transform* transform, float y, double duration);
    static TweenHandle Scale(Transform* transform, Vector3 to, double duration);      // local scale
    static TweenHandle Scale(Transform* transform, float to, double duration);        // x and y
    static TweenHandle Rotate(Transform* transform, float degrees, double duration);  // local rotation
    // The opacity of the object's AlphaTarget component, looked up at each step.
    static TweenHandle Fade(GameObject* object, float to, double duration);
    // Any value through a getter (read when the tween starts) and a setter; no target unless set.
    static TweenHandle To(std::function<float()> getter, std::function<void(float)> setter, float to, double duration);
    static TweenHandle To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 to,
                          double duration);
    // Along a path from the position at the start through the points (a first point equal to
    // that start is not repeated), at even speed; world or local positions.
    static TweenHandle Path(Transform* transform, std::vector<Vector3> points, double duration,
                            PathType type = PathType::Linear, bool local = false, int resolution = 10);

    // Ends tweens by id or by target (see TweenSystem::KillId); each returns how many ended.
    static int Kill(std::string_view id, bool complete = false);
    static int KillTarget(const GameObject* target, bool complete = false);
    static bool IsTweening(const GameObject* target);
};

}  // namespace engine
