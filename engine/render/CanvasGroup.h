// Opacity and input switches for a whole branch of the interface: alpha multiplies down the hierarchy.
#pragma once

#include "engine/anim/AlphaTarget.h"
#include "engine/core/Behaviour.h"

namespace engine {

class GameObject;

class CanvasGroup : public Behaviour, public AlphaTarget {
public:
    // Clips and fades drive it (AlphaTarget).
    float alpha() const override { return alpha_; }
    void SetAlpha(float a) override { alpha_ = a < 0 ? 0 : (a > 1 ? 1 : a); }
    // Controls below take no input when false (they keep receiving raycasts).
    bool interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    // Graphics below are not hit by the pointer when false (the pointer reaches what lies behind).
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
    // Groups above this one are ignored.
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool on) { ignoreParentGroups_ = on; }

    // The combined state of the enabled groups on the object and its ancestors.
    static float AlphaAt(const GameObject* object);
    static bool InteractableAt(const GameObject* object);
    static bool BlocksRaycastsAt(const GameObject* object);

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
