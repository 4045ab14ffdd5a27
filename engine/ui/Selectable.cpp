/*
 * Turns the pressed and interactable flags of a control into one of three states and paints that
 * state on a target graphic. Pointer events only set or clear the pressed flag; the picture
 * catches up at the next Update through ApplyLook, which compares the state with the one last
 * shown and starts a fade or swaps a sprite when they differ. OnDisable undoes the look and
 * forgets the last state, so the next ApplyLook starts afresh.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Graphic.h"
#include "engine/render/Image.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable_ && isActiveAndEnabled() && CanvasGroup::InteractableAt(gameObject());
}

Graphic* Selectable::targetGraphic() const {
    if (Graphic* target = target_.get()) return target;
    // The fallback ends once SetTargetGraphic has been called, even with null, so a control can be
    // left without a target.
    if (!targetSet_ && gameObject()) return gameObject()->GetComponent<Graphic>();
    return nullptr;
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    target_.reset(graphic);
    targetSet_ = true;
}

Selectable::State Selectable::state() const {
    if (!IsInteractable()) return State::Disabled;
    return pressed_ ? State::Pressed : State::Normal;
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (IsInteractable()) pressed_ = true;
}

void Selectable::OnPointerUp(PointerEventData&) { pressed_ = false; }

void Selectable::Awake() { ApplyLook(true); }

void Selectable::Update() { ApplyLook(false); }

void Selectable::OnDisable() {
    pressed_ = false;
    // Leave the target as it looks normally.
    Graphic* g = targetGraphic();
    if (g && transition_ == Transition::ColorTint) g->SetCrossFadeColor(Color::White());
    if (auto* img = dynamic_cast<Image*>(g); img && swapped_) {
        img->SetSprite(normalSprite_);
        swapped_ = false;
    }
    looked_ = false;
}

void Selectable::ApplyLook(bool instant) {
    Graphic* g = targetGraphic();
    if (!g) return;
    // state() would say Disabled for a component that is switched off, so that case is shown as
    // Normal instead.
    const State s = isActiveAndEnabled() ? state() : State::Normal;
    const bool changed = !looked_ || s != lookState_;
    lookState_ = s;
    looked_ = true;
    switch (transition_) {
        case Transition::None: break;
        case Transition::ColorTint: {
            Color want =
                s == State::Pressed ? colors_.pressed : (s == State::Disabled ? colors_.disabled : colors_.normal);
            want = {want.r * colors_.colorMultiplier, want.g * colors_.colorMultiplier,
                    want.b * colors_.colorMultiplier, want.a};
            if (changed) {
                // Starting from the current tint keeps an interrupted fade from jumping. With a
                // fadeDuration of 0.1, t is 0.25 when 0.025 s have been counted.
                tintFrom_ = g->crossFadeColor();
                tintTo_ = want;
                tintElapsed_ = 0;
            }
            if (instant || colors_.fadeDuration <= 0) {
                g->SetCrossFadeColor(tintTo_);
                tintElapsed_ = colors_.fadeDuration;
            } else {
                tintElapsed_ += Time::unscaledDeltaTime();
                const float t = std::clamp(tintElapsed_ / colors_.fadeDuration, 0.0f, 1.0f);
                g->SetCrossFadeColor(Color::Lerp(tintFrom_, tintTo_, t));
            }
            break;
        }
        case Transition::SpriteSwap: {
            auto* img = dynamic_cast<Image*>(g);
            if (!img || !changed) break;
            // Taken only while no swap is in force; going from Pressed to Disabled would otherwise
            // record the pressed sprite as the normal one.
            if (!swapped_) normalSprite_ = img->sprite();
            const std::shared_ptr<Sprite>& want =
                s == State::Pressed ? pressedSprite_ : (s == State::Disabled ? disabledSprite_ : normalSprite_);
            if (s == State::Normal || !want) {
                img->SetSprite(normalSprite_);
                swapped_ = false;
            } else {
                img->SetSprite(want);
                swapped_ = true;
            }
            break;
        }
    }
}

}  // namespace engine
