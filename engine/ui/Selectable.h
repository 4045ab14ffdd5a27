// The base of controls: interactable, pressed and disabled states, and a look that follows them.
#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/PointerDownHandler.h"
#include "engine/ui/PointerUpHandler.h"

namespace engine {

class Graphic;

// The look is applied to the target graphic (by default the first graphic on the object) each
// Update: a colour tint (crossFadeColor, faded over fadeDuration seconds of real time) or a
// sprite swap (the target must be an Image; its sprite in the normal state is kept and put back).
// A control is disabled when not interactable or when a CanvasGroup above is not interactable.
class Selectable : public Behaviour, public PointerDownHandler, public PointerUpHandler {
public:
    enum class Transition { None, ColorTint, SpriteSwap };
    enum class State { Normal, Pressed, Disabled };
    struct Colors {
        Color normal = Color::White();
        Color pressed{0.78f, 0.78f, 0.78f, 1};
        Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
        float colorMultiplier = 1;
        float fadeDuration = 0.1f;
    };

    bool interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    bool IsInteractable() const;
    Transition transition() const { return transition_; }
    void SetTransition(Transition t) { transition_ = t; }
    Graphic* targetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);
    Colors& colors() { return colors_; }
    void SetPressedSprite(std::shared_ptr<Sprite> s) { pressedSprite_ = std::move(s); }
    void SetDisabledSprite(std::shared_ptr<Sprite> s) { disabledSprite_ = std::move(s); }
    State state() const;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void Awake() override;
    void Update() override;
    void OnDisable() override;

protected:
    // Shows the look of the current state; instant skips the fade.
    void ApplyLook(bool instant);

private:
    bool interactable_ = true;
    Transition transition_ = Transition::ColorTint;
    Ref<Graphic> target_;
    bool targetSet_ = false;
    Colors colors_;
    std::shared_ptr<Sprite> pressedSprite_, disabledSprite_, normalSprite_;
    bool swapped_ = false;
    bool pressed_ = false;
    Color tintFrom_ = Color::White(), tintTo_ = Color::White();
    float tintElapsed_ = 0;
    bool looked_ = false;
    State lookState_ = State::Normal;
};

}  // namespace engine
