/*
 * Keeps the wand badge up to date and turns a tap into a use or a request to fetch more. A lower
 * count is shown at once, while a gain waits for the fetch message and PlayNumberEffect, whose
 * last tween writes the number. Update and OnCountUpdated share startTime, so a count change also
 * puts off the next hint.
 */
#include "goals/UIMagicWandButton.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Text.h"
#include "goals/DataMagicWand.h"
#include "goals/UIMagicWand.h"
#include "presentation/PartFinder.h"
#include "sdk/bus/Messenger.h"

namespace VantorGame {

void UIMagicWandButton::Awake() {
    Messenger::AddListener<int>(DataMagicWand::MAGIC_WAND_COUNT_UPDATED,
                                BusListener<int>(this, [this](int change) { OnCountUpdated(change); }));
    Messenger::AddListener(DataMagicWand::AFTER_FETCH_MAGIC_WAND, BusListener<>(this, [this] {
                               if (gameObject()->activeInHierarchy()) PlayNumberEffect();
                           }));
    startTime = engine::Time::time();
}

void UIMagicWandButton::Start() { ShowCount(); }

void UIMagicWandButton::OnDestroy() {
    Messenger::RemoveListener<int>(DataMagicWand::MAGIC_WAND_COUNT_UPDATED, BusListener<int>(this, {}));
    Messenger::RemoveListener(DataMagicWand::AFTER_FETCH_MAGIC_WAND, BusListener<>(this, {}));
}

void UIMagicWandButton::Bind() {
    // A repeated call neither looks the parts up nor registers the click again.
    if (bound_) return;
    bound_ = true;
    const PartFinder parts(gameObject(), "UIMagicWandButton");
    btnItem = parts.Button("Button", [this] { OnClick(); });
    uiCountText = parts.Text("Button/Badge/Count");
    uiCount = engine::Ref<engine::GameObject>(gameObject()->FindChild("Button/Badge"));
    if (engine::GameObject* b = gameObject()->FindChild("Button"))
        anim = engine::Ref<engine::Animator>(b->GetComponent<engine::Animator>());
}

void UIMagicWandButton::Update() {
    // With startTime at 30 the hint plays at 40; a count change at 35 moves it to 45.
    if (engine::Time::time() - startTime < animDuration) return;
    startTime = engine::Time::time();
    if (engine::Animator* a = anim.get()) a->Play(DataMagicWand::Get().GetCount() <= 0 ? "animAdd" : "animTips");
}

void UIMagicWandButton::OnClick() {
    // The same limit as the badge's plus sign, so a tap on a plus opens the fetch dialog and never
    // starts a use.
    if (DataMagicWand::Get().GetCount() <= 0) {
        if (openFetch) openFetch();
        return;
    }
    if (wand) wand->UseItem();
}

void UIMagicWandButton::ShowCount() {
    const int count = DataMagicWand::Get().GetCount();
    if (engine::Text* t = uiCountText.get()) t->SetText(count <= 0 ? "+" : std::to_string(count));
}

void UIMagicWandButton::OnCountUpdated(int change) {
    startTime = engine::Time::time();
    // Going from 3 to 4, the badge still reads 3 until the effect ends.
    if (change > 0) return;  // the number effect shows it
    ShowCount();
}

void UIMagicWandButton::PlayNumberEffect() {
    engine::GameObject* badge = uiCount.get();
    // With no badge to scale, the count is written directly.
    if (!badge) {
        ShowCount();
        return;
    }
    engine::Transform* t = badge->transform();
    engine::Tween::Scale(t, 1.2f, 0.2).SetDelay(0.2).SetTarget(badge).OnComplete([this, t, badge] {
        // The shrink starts only when the growth has completed, so the new number appears about
        // 0.2 + 0.2 + 0.1 = 0.5 s after the call.
        engine::Tween::Scale(t, 1.0f, 0.1).SetTarget(badge).OnComplete([this] { ShowCount(); });
    });
}

}  // namespace VantorGame
