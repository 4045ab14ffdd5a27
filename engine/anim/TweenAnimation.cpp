/*
 * Runs one tween on the component's own object from settings read out of JSON. Configure fills the
 * public fields, Start plays when autoPlay is set, and Play, Kill and OnDestroy act on the single
 * tween held in handle_. Read and Write turn the chosen kind into a Vector3 and back, so one
 * vector tween serves position, scale, rotation and opacity alike. Restart finds components by id
 * and plays them as a group.
 */
#include "engine/anim/TweenAnimation.h"

#include <memory>
#include <vector>

#include <spdlog/spdlog.h>

#include "engine/anim/AlphaTarget.h"
#include "engine/anim/AnimJson.h"
#include "engine/anim/Tween.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
constexpr std::pair<std::string_view, TweenAnimation::Kind> kKinds[] = {
    {"move", TweenAnimation::Kind::Move},   {"localMove", TweenAnimation::Kind::LocalMove},
    {"scale", TweenAnimation::Kind::Scale}, {"rotate", TweenAnimation::Kind::Rotate},
    {"fade", TweenAnimation::Kind::Fade},
};
}

void TweenAnimation::Configure(const nlohmann::json& s) {
    const std::string context = "tween animation";
    const std::string kindName = AnimJson::String(s, "kind", "localMove", context);
    bool known = false;
    for (const auto& [name, k] : kKinds)
        if (kindName == name) {
            kind = k;
            known = true;
        }
    if (!known) spdlog::warn("{}: unknown kind '{}'; using localMove", context, kindName);
    to = AnimJson::Vector(s, "to", to, context);
    // A missing or unreadable key leaves `from` as it is; while it is unset, Play reads the start
    // from the object instead.
    if (s.contains("from")) {
        if (auto v = AnimJson::ToVector(s["from"], Vector3{}))
            from = *v;
        else
            spdlog::warn("{}: 'from' should be a number or an array of two or three numbers", context);
    }
    relative = AnimJson::Bool(s, "relative", relative, context);
    duration = AnimJson::Number(s, "duration", duration, context);
    delay = AnimJson::Number(s, "delay", delay, context);
    const std::string easeName = AnimJson::String(s, "ease", "", context);
    if (!easeName.empty()) {
        if (auto e = ParseEase(easeName))
            ease = *e;
        else
            spdlog::warn("{}: unknown ease '{}'; using OutQuad", context, easeName);
    }
    id = AnimJson::String(s, "id", id, context);
    autoPlay = AnimJson::Bool(s, "autoPlay", autoPlay, context);
    unscaledTime = AnimJson::Bool(s, "unscaledTime", unscaledTime, context);
}

Vector3 TweenAnimation::Read() const {
    Transform* t = transform();
    switch (kind) {
        case Kind::Move: return t->position();
        case Kind::LocalMove: return t->localPosition();
        case Kind::Scale: return t->localScale();
        case Kind::Rotate: return {t->localRotation(), 0, 0};
        // An object without an AlphaTarget reads as fully opaque and Write drops its values, so
        // the tween still runs its time and completes.
        case Kind::Fade: {
            auto* a = gameObject()->GetComponent<AlphaTarget>();
            return {a ? a->alpha() : 1.0f, 0, 0};
        }
    }
    return {};
}

void TweenAnimation::Write(Vector3 v) {
    Transform* t = transform();
    switch (kind) {
        case Kind::Move: t->SetPosition(v); break;
        case Kind::LocalMove: t->SetLocalPosition(v); break;
        case Kind::Scale: t->SetLocalScale(v); break;
        case Kind::Rotate: t->SetLocalRotation(v.x); break;
        case Kind::Fade:
            if (auto* a = gameObject()->GetComponent<AlphaTarget>()) a->SetAlpha(v.x);
            break;
    }
}

void TweenAnimation::Play(std::function<void()> onComplete) {
    // The old tween goes first, without completing, so that it can't write against the new one;
    // its onComplete is never called.
    handle_.Kill(false);
    // Captured before the first write and then kept. With relative set, to.x = 10 and an object at
    // x = 5, each play runs from 5 to 15; reading afresh would make the second one run from 15 to
    // 25. A `from` changed after the first play has no effect.
    if (!start_) start_ = from ? *from : Read();
    const Vector3 start = *start_;
    const Vector3 end = relative ? start + to : to;
    // Written here because the tween itself writes nothing until its delay has passed; the object
    // waits at the start value meanwhile.
    Write(start);
    // The setter holds a bare `this`, so the tween must not outlive the component. The getter
    // returns the captured start rather than reading the object again.
    handle_ = Tween::To([start] { return start; }, [this](Vector3 v) { Write(v); }, end, duration)
                  .SetTarget(gameObject())
                  .SetEase(ease)
                  .SetDelay(delay)
                  .SetId(id)
                  .SetUnscaled(unscaledTime)
                  .OnComplete(std::move(onComplete));
}

void TweenAnimation::Kill(bool complete) { handle_.Kill(complete); }

void TweenAnimation::Start() {
    if (autoPlay) Play();
}

// Not completed, since completing would call Write and onComplete during destruction.
void TweenAnimation::OnDestroy() { handle_.Kill(false); }

int TweenAnimation::Restart(GameObject* root, std::string_view id, std::function<void()> onAllComplete) {
    std::vector<TweenAnimation*> found;
    if (root)
        found = root->GetComponentsInChildren<TweenAnimation>();
    else if (Application* app = Application::Instance())
        found = app->FindObjectsOfType<TweenAnimation>();
    // Filtered before counting, so that a component that won't play is not waited for.
    std::erase_if(found, [id](TweenAnimation* t) { return t->id != id || !t->isActiveAndEnabled(); });
    if (found.empty()) {
        if (onAllComplete) onAllComplete();
        return 0;
    }
    // One counter shared by the callbacks and set to the full number before the first Play: with
    // three tweens it goes 3, 2, 1, 0 and the last to finish makes the call. A tween killed
    // without completing never counts down, so the group's callback then doesn't run.
    auto left = std::make_shared<size_t>(found.size());
    auto done = std::make_shared<std::function<void()>>(std::move(onAllComplete));
    for (TweenAnimation* t : found)
        t->Play([left, done] {
            if (--*left == 0 && *done) (*done)();
        });
    return static_cast<int>(found.size());
}

}  // namespace engine
