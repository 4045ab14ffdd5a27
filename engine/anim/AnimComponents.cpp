/*
 * Teaches the component registry to build the three animation components from a screen template's
 * JSON settings. Each factory adds its component to the given object, applies the settings and
 * returns the component. Single values are read with AnimJson, so an absent key gives the default
 * written here; TweenAnimation reads its own settings in Configure.
 */
#include "engine/anim/AnimComponents.h"

#include <spdlog/spdlog.h>

#include "engine/anim/AnimJson.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/TweenAnimation.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

namespace engine {

void RegisterAnimComponents() {
    ComponentRegistry::Register("Animator", [](GameObject& object, const nlohmann::json& s) -> Component* {
        auto* animator = object.AddComponent<Animator>();
        if (s.contains("controller")) animator->SetController(AnimatorController::FromJson(s["controller"]));
        animator->SetSpeed(static_cast<float>(AnimJson::Number(s, "speed", 1, "Animator")));
        animator->SetUnscaledTime(AnimJson::Bool(s, "unscaledTime", false, "Animator"));
        return animator;
    });
    ComponentRegistry::Register("Animation", [](GameObject& object, const nlohmann::json& s) -> Component* {
        auto* animation = object.AddComponent<Animation>();
        // FromJson gives nullptr for an entry that is not an object; such an entry is skipped and
        // the remaining clips are still added.
        if (auto clips = s.find("clips"); clips != s.end()) {
            if (!clips->is_array())
                spdlog::warn("Animation on '{}': 'clips' should be an array", object.name());
            else
                for (const auto& c : *clips)
                    if (auto clip = AnimationClip::FromJson(c)) animation->AddClip(std::move(clip));
        }
        // AddClip has already made the first named clip the default, so "clip" is needed only to
        // choose another; an empty text leaves that choice alone.
        const std::string clip = AnimJson::String(s, "clip", "", "Animation");
        if (!clip.empty()) animation->SetDefaultClip(clip);
        animation->SetUnscaledTime(AnimJson::Bool(s, "unscaledTime", false, "Animation"));
        animation->SetPlayAutomatically(AnimJson::Bool(s, "playAutomatically", false, "Animation"));
        return animation;
    });
    ComponentRegistry::Register("TweenAnimation", [](GameObject& object, const nlohmann::json& s) -> Component* {
        auto* tween = object.AddComponent<TweenAnimation>();
        tween->Configure(s);
        return tween;
    });
}

}  // namespace engine
