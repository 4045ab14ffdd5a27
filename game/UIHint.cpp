/*
 * Shows a frame of a given size and place and can pulse its opacity for a limited time. Show
 * resets the pulse, so PlayShiningAni has to come after it; Update then drives the pulse and hides
 * the frame when the time is up.
 */
#include "game/UIHint.h"

#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/render/Image.h"

namespace VantorGame {

namespace {
int32_t Now() { return static_cast<int32_t>(engine::Clock::Current().UtcSeconds()); }
}  // namespace

void UIHint::Awake() { Bind(); }

void UIHint::Bind() {
    if (uiHintSprite) return;
    if (engine::GameObject* frame = gameObject()->FindChild("Frame"))
        uiHintSprite = frame->GetComponent<engine::Image>();
    if (!uiHintSprite) uiHintSprite = gameObject()->GetComponent<engine::Image>();
}

void UIHint::Update() {
    if (!playAni || !uiHintSprite) return;
    // Whole seconds, compared with >: a pulse started at second 100 still shines at 107 and ends
    // at 108.
    if (Now() - shiningTime > kShineSeconds) {
        Show(false);
        return;
    }
    // A slow pulse of the frame's opacity while it shines.
    engine::Color c = uiHintSprite->color();
    // The absolute sine lies between 0 and 1, which keeps the opacity between 0.6 and 1.
    c.a = 0.6f + 0.4f * std::abs(std::sin(static_cast<float>(engine::Time::time()) * 3.0f));
    uiHintSprite->SetColor(c);
}

void UIHint::Show(bool s) {
    show = s;
    playAni = false;
    shiningTime = 0;
    if (uiHintSprite) {
        engine::Color c = uiHintSprite->color();
        // The pulse may have stopped at any opacity, so a frame shown next starts opaque.
        c.a = 1;
        uiHintSprite->SetColor(c);
    }
    gameObject()->SetActive(s);
}

void UIHint::SetSize(float width, float height) {
    Bind();
    if (!uiHintSprite) return;
    if (auto* rt = dynamic_cast<engine::RectTransform*>(uiHintSprite->transform()))
        rt->SetSize({width + kMargin, height + kMargin});
}

void UIHint::SetPosition(engine::Vector3 pos) { transform()->SetPosition(pos); }

void UIHint::PlayShiningAni(bool play) {
    playAni = play;
    shiningTime = play ? Now() : 0;
}

bool UIHint::IsShowing() const { return gameObject()->activeSelf(); }

}  // namespace VantorGame
