/*
 * Looks up the medal figures and the animation on first use, then reuses them each time a medal is
 * shown.
 */
#include "daily/UIDaily30GetMedal.h"

#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "presentation/Utils.h"

namespace VantorGame {

void UIDaily30GetMedal::Bind() {
    if (bound_) return;
    bound_ = true;
    for (int k = 0; k < 3; ++k)
        medals[k] = engine::Ref<engine::GameObject>(gameObject()->FindChild("Panel/Medal" + std::to_string(k)));
    ani = engine::Ref<engine::Animation>(gameObject()->GetComponent<engine::Animation>());
}

void UIDaily30GetMedal::ShowMedal(int medal) {
    Bind();
    // A number outside 0 to 2 hides all three figures, yet the panel still opens.
    for (int k = 0; k < 3; ++k)
        if (engine::GameObject* o = medals[k].get()) o->SetActive(k == medal);
    // Comes after the figures are switched, so the previous medal is not shown again.
    gameObject()->SetActive(true);
    if (engine::Animation* a = ani.get()) Utils::PlayAnim(a, kClip);
}

void UIDaily30GetMedal::Hide() { gameObject()->SetActive(false); }

}  // namespace VantorGame
