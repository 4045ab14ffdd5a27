/*
 * Shows one held goal as a row and passes its button presses to the dialog. The row stores just an
 * index: Fill and the buttons use it when they run, and Goal looks it up in MissionManager's
 * current list. Fill binds the parts first, so it works whether or not Bind has run before.
 */
#include "goals/GoalsItem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/data/Format.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "goals/MissionManager.h"
#include "goals/UIGoals.h"
#include "presentation/PartFinder.h"
#include "presentation/Utils.h"

namespace VantorGame {

void GoalsItem::Bind() {
    // Bind is reached from the component registration and from each Fill; the flag keeps the
    // button handlers from being attached again.
    if (bound_) return;
    bound_ = true;
    const PartFinder parts(gameObject(), "GoalsItem");
    // The handler captures the row, not the index, so an index or dialog assigned after binding is
    // the one used at the click.
    btnGo = parts.Button("Go", [this] {
        if (dialog) dialog->OnGo(index);
    });
    btnCompent = parts.Button("Collect", [this] {
        if (dialog) dialog->OnCollect(index);
    });
    closing = engine::Ref<engine::GameObject>(gameObject()->FindChild("Done"));
    uiBar = parts.Component<engine::RectTransform>("Bar/Fill");
    uiProgress = parts.Text("Bar/Progress");
    MissionText = parts.Text("Text");
    RewardText = parts.Text("Reward/Value");
    star = engine::Ref<engine::GameObject>(gameObject()->FindChild("Reward/Star"));
}

// The pointer leads into the manager's own list, so use it at once and do not keep it across a
// change of that list.
const MissionSetting* GoalsItem::Goal() const {
    const auto& held = MissionManager::Get().userMissions();
    return index < held.size() ? &held[index] : nullptr;
}

float GoalsItem::BarWidth(float progress, int baseNum) {
    // Written as !(progress > 0) so that NaN also gives an empty bar. Progress 3 of 12 gives 0.25
    // * 240 = 60 units.
    if (baseNum <= 0 || !(progress > 0)) return 0;
    return std::clamp(progress / static_cast<float>(baseNum), 0.0f, 1.0f) * kBarWidth;
}

std::string GoalsItem::Number(float value) {
    // The size limit keeps the cast to long long in range; larger values and infinity go to
    // Format.
    if (std::floor(value) == value && std::abs(value) < 1e9f) return std::to_string(static_cast<long long>(value));
    return engine::Format("{0}", value);
}

void GoalsItem::Fill() {
    Bind();
    const MissionSetting* goal = Goal();
    gameObject()->SetActive(goal != nullptr);
    if (!goal) return;
    const Mission& m = goal->data;
    const float width = BarWidth(goal->progress, m.baseNum);
    if (engine::RectTransform* bar = uiBar.get()) bar->SetSizeDelta({width, BarHeight(width)});
    if (engine::Text* t = uiProgress.get()) t->SetText(Number(goal->progress) + "/" + std::to_string(m.baseNum));
    if (engine::Text* t = MissionText.get())
        t->SetText(engine::Format(Utils::GetLocalizationValue_(m.description), m.baseNum, m.expectNum));
    if (engine::Text* t = RewardText.get()) t->SetText("+" + std::to_string(m.rewardValue));
    auto show = [](auto& ref, bool on) {
        if (auto* p = ref.get()) p->gameObject()->SetActive(on);
    };
    // At most one of the three shows: the mark once isClosing is set, otherwise collect when
    // completed, otherwise go.
    show(btnGo, !goal->isClosing && !goal->isCompleted);
    show(btnCompent, !goal->isClosing && goal->isCompleted);
    if (engine::GameObject* done = closing.get()) done->SetActive(goal->isClosing);
}

}  // namespace VantorGame
