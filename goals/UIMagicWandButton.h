// The magic-wand button on the table: its count badge, its idle hints, and a use or the fetch dialog.
#pragma once

// Badge: the count, or "+" at 0 or less; a positive change waits for the number effect (played on
// "after_fetch_magic_wand": after 0.2 s the badge grows to 1.2 in 0.2 s and back in 0.1 s, then it
// shows the count). Every 10 s without a change the clip "animAdd" (no wand) or "animTips" plays.

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace VantorGame {

class UIMagicWand;

class UIMagicWandButton : public engine::Behaviour {
public:
    static constexpr double animDuration = 10.0;

    engine::Ref<engine::Button> btnItem;
    engine::Ref<engine::Text> uiCountText;
    engine::Ref<engine::GameObject> uiCount;
    engine::Ref<engine::Animator> anim;
    UIMagicWand* wand = nullptr;
    double startTime = 0;
    // Opens the fetch dialog (the screen root's).
    std::function<void()> openFetch;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void Bind();

    void OnClick();
    void ShowCount();
    void OnCountUpdated(int change);
    void PlayNumberEffect();

private:
    bool bound_ = false;
};

}  // namespace VantorGame
