/*
 * Makes tweens by handing the TweenSystem two functions: begin, which reads the start value, and
 * apply, which writes the value for a given progress. The start is therefore read when begin runs,
 * not when the tween is made, and begin has to run before the first apply. Most factories differ
 * only in the getter and setter they give to Make; Path builds its own pair. Without a
 * TweenSystem, making a tween logs an error and returns an empty handle, and the kill and query
 * calls report nothing.
 */
#include "engine/anim/Tween.h"

#include <memory>

#include <spdlog/spdlog.h>

#include "engine/anim/AlphaTarget.h"
#include "engine/anim/TweenSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

// The end flag returns the target itself, whatever t is, so a finished tween leaves no rounding
// error. Otherwise t is not clamped, and a curve that overshoots carries the value past the
// target.
float Lerp(float a, float b, float t, bool end) { return end ? b : a + (b - a) * t; }
Vector3 Lerp(Vector3 a, Vector3 b, float t, bool end) { return end ? b : Vector3::Lerp(a, b, t); }

// A tween of a value of type V read and written through two functions.
template <class V>
TweenHandle Make(GameObject* target, std::function<V()> get, std::function<void(V)> set, V to, double duration) {
    TweenSystem* system = TweenSystem::Instance();
    if (!system) {
        spdlog::error("tween not made: no application is running");
        return {};
    }
    // Shared by both functions, since each lambda has its own captures. It holds a default value
    // until begin fills it.
    auto from = std::make_shared<V>();
    auto begin = [from, get] { *from = get(); };
    auto apply = [from, set, to](float t, bool end) { set(Lerp(*from, to, t, end)); };
    return TweenHandle(system->Add(target, duration, std::move(begin), std::move(apply)));
}

bool Missing(const Transform* t) {
    if (t) return false;
    spdlog::warn("tween not made: no transform");
    return true;
}

}  // namespace

TweenHandle Tween::Move(Transform* t, Vector3 to, double duration) {
    if (Missing(t)) return {};
    // The lambdas hold t as a plain pointer and do not own it. The object goes along as the
    // tween's target, the key that KillTarget and IsTweening use.
    return Make<Vector3>(
        t->gameObject(), [t] { return t->position(); }, [t](Vector3 v) { t->SetPosition(v); }, to, duration);
}

TweenHandle Tween::LocalMove(Transform* t, Vector3 to, double duration) {
    if (Missing(t)) return {};
    return Make<Vector3>(
        t->gameObject(), [t] { return t->localPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); }, to, duration);
}

TweenHandle Tween::LocalMoveX(Transform* t, float x, double duration) {
    if (Missing(t)) return {};
    return Make<float>(
        t->gameObject(), [t] { return t->localPosition().x; },
        [t](float v) {
            // Reads the whole position again on each step and replaces one coordinate, so an x
            // tween and a y tween can run on the same transform together.
            Vector3 p = t->localPosition();
            p.x = v;
            t->SetLocalPosition(p);
        },
        x, duration);
}

TweenHandle Tween::LocalMoveY(Transform* t, float y, double duration) {
    if (Missing(t)) return {};
    return Make<float>(
        t->gameObject(), [t] { return t->localPosition().y; },
        [t](float v) {
            Vector3 p = t->localPosition();
            p.y = v;
            t->SetLocalPosition(p);
        },
        y, duration);
}

TweenHandle Tween::Scale(Transform* t, Vector3 to, double duration) {
    if (Missing(t)) return {};
    return Make<Vector3>(
        t->gameObject(), [t] { return t->localScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, to, duration);
}

TweenHandle Tween::Scale(Transform* t, float to, double duration) {
    if (Missing(t)) return {};
    // The z of the target is read now, while the start is read at begin. With scale (1, 1, 3) and
    // to = 2 the target is (2, 2, 3), so z holds still unless something changes it in between.
    return Make<Vector3>(
        t->gameObject(), [t] { return t->localScale(); }, [t](Vector3 v) { t->SetLocalScale(v); },
        Vector3{to, to, t->localScale().z}, duration);
}

TweenHandle Tween::Rotate(Transform* t, float degrees, double duration) {
    if (Missing(t)) return {};
    // Angles are blended as plain numbers, with no search for the shorter turn: from 350 to 10 the
    // halfway value is 180.
    return Make<float>(
        t->gameObject(), [t] { return t->localRotation(); }, [t](float v) { t->SetLocalRotation(v); }, degrees,
        duration);
}

TweenHandle Tween::Fade(GameObject* object, float to, double duration) {
    if (!object) {
        spdlog::warn("fade not made: no object");
        return {};
    }
    return Make<float>(
        object,
        [object] {
            // Looked up on each call rather than kept, so the component may come or go during the
            // tween. Without one the start counts as 1 and the setter does nothing.
            auto* a = object->GetComponent<AlphaTarget>();
            return a ? a->alpha() : 1.0f;
        },
        [object](float v) {
            if (auto* a = object->GetComponent<AlphaTarget>()) a->SetAlpha(v);
        },
        to, duration);
}

TweenHandle Tween::To(std::function<float()> getter, std::function<void(float)> setter, float to, double duration) {
    if (!getter || !setter) {
        spdlog::warn("tween not made: no getter or setter");
        return {};
    }
    // No object is tied to this tween, so whatever the two functions refer to must outlive it or
    // the tween must be killed first.
    return Make<float>(nullptr, std::move(getter), std::move(setter), to, duration);
}

TweenHandle Tween::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 to,
                      double duration) {
    if (!getter || !setter) {
        spdlog::warn("tween not made: no getter or setter");
        return {};
    }
    return Make<Vector3>(nullptr, std::move(getter), std::move(setter), to, duration);
}

TweenHandle Tween::Path(Transform* t, std::vector<Vector3> points, double duration, PathType type, bool local,
                        int resolution) {
    if (Missing(t)) return {};
    TweenSystem* system = TweenSystem::Instance();
    if (!system) {
        spdlog::error("tween not made: no application is running");
        return {};
    }
    if (points.empty()) {
        spdlog::warn("path tween not made: no points");
        return {};
    }
    auto path = std::make_shared<TweenPath>();
    // The path starts at the position found when begin runs, so it can only be built then; until
    // that point the shared path is empty.
    auto begin = [t, path, points = std::move(points), type, local, resolution] {
        std::vector<Vector3> all;
        all.push_back(local ? t->localPosition() : t->position());
        // Leading points that coincide with the start are dropped, so the path has no zero-length
        // first piece. From start (0, 0, 0), the points (0, 0, 0) and (1, 0, 0) give a path of two
        // points. Once one point has been added the rest are kept, even those that return to the
        // start.
        for (const Vector3& p : points)
            if (all.size() > 1 || Vector3::SqrDistance(p, all.front()) > 1e-12f) all.push_back(p);
        *path = TweenPath(std::move(all), type, resolution);
    };
    auto apply = [t, path, local](float progress, bool end) {
        // The end flag forces 1, so the last step lands on the end of the path even if the given
        // progress differs.
        const Vector3 p = path->Evaluate(end ? 1.0f : progress);
        local ? t->SetLocalPosition(p) : t->SetPosition(p);
    };
    return TweenHandle(system->Add(t->gameObject(), duration, std::move(begin), std::move(apply)));
}

int Tween::Kill(std::string_view id, bool complete) {
    TweenSystem* system = TweenSystem::Instance();
    // With no system there is nothing to kill, so the count is 0.
    return system ? system->KillId(id, complete) : 0;
}

int Tween::KillTarget(const GameObject* target, bool complete) {
    TweenSystem* system = TweenSystem::Instance();
    return system ? system->KillTarget(target, complete) : 0;
}

bool Tween::IsTweening(const GameObject* target) {
    TweenSystem* system = TweenSystem::Instance();
    return system && system->IsTweening(target);
}

}  // namespace engine
