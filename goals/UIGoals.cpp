/*
 * Runs the goals screen, with one row per held goal and a medal for the level and stars.
 * BeforeShow sets layout, texts and rows for each showing, and layout messages adjust the panel
 * later. Rows are tied to the dialog by an index into MissionManager's list; OnGo and OnCollect
 * take such an index and check it against that list, which stays the only holder of goal state.
 * BeforeClose settles the goals button's animation and brings the banner back.
 */
#include "goals/UIGoals.h"

#include <algorithm>
#include <string>

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/data/Format.h"
#include "engine/render/Text.h"
#include "engine/storage/ScreenTemplate.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "goals/GoalsItem.h"
#include "goals/MissionControl.h"
#include "goals/MissionDefine.h"
#include "goals/MissionManager.h"
#include "goals/UIMedal.h"
#include "presentation/MessageDefine.h"
#include "presentation/PartFinder.h"
#include "presentation/UIControl.h"
#include "presentation/Utils.h"
#include "sdk/bus/Messenger.h"

namespace VantorGame {

// Several entry points call this, in no fixed order, so the guard keeps the buttons and the layout
// listener from being added twice.
void UIGoals::Bind() {
    if (bound_) return;
    bound_ = true;
    engine::GameObject* self = gameObject();
    const PartFinder parts(self, "UIGoals");
    ParentBox = engine::Ref<engine::GameObject>(self->FindChild("Panel/Rows"));
    verticalLayoutGroup = parts.Component<engine::VerticalLayoutGroup>("Panel/Rows");
    uiPrant = parts.Component<engine::RectTransform>("Panel");
    describe = parts.Component<engine::RectTransform>("Panel/Refresh");
    desText = parts.Text("Panel/Refresh/Text");
    uIMedal = parts.Component<UIMedal>("Panel/Medal");
    btnHlep = parts.Button("Panel/Help", [this] {
        if (hooks.openGuide) hooks.openGuide();
    });
    btnClos = parts.Button("Panel/Close", [this] { OnClose(); });
    Messenger::AddListener<int>(MessageDefine::UI_LAYOUT_CHANGED, layoutListener_);
}

void UIGoals::OnDestroy() {
    // The listener is added only in Bind, so a dialog that was never bound has nothing to remove.
    if (bound_) Messenger::RemoveListener<int>(MessageDefine::UI_LAYOUT_CHANGED, layoutListener_);
    UIDialog::OnDestroy();
}

void UIGoals::OnLayoutChanged(int layout) {
    Bind();
    layout_ = layout;
    const bool portrait = layout == 0;
    if (engine::RectTransform* p = uiPrant.get()) {
        p->SetSizeDelta(portrait ? engine::Vector2{660, 760} : engine::Vector2{700, 570});
        // Landscape: beside the side bar and high enough that its 570 units stay on the 720-unit screen.
        p->SetLocalPosition(portrait ? engine::Vector3{0, 0, 0} : engine::Vector3{-20, 0, 0});
    }
    if (engine::GameObject* box = ParentBox.get())
        if (auto* r = box->GetComponent<engine::RectTransform>())
            r->SetSizeDelta({r->sizeDelta().x, portrait ? 540.0f : 331.0f});
    if (engine::VerticalLayoutGroup* g = verticalLayoutGroup.get()) {
        g->SetSpacing(portrait ? 20.0f : 12.0f);
        // Width is controlled in both layouts, height only in landscape, where the rows have to
        // share the lower box: three rows without padding get (331 - 2 * 12) / 3, about 102 units
        // each.
        g->SetChildControlSize(true, !portrait);
        g->SetChildForceExpand(true, !portrait);
    }
}

void UIGoals::RefreshRows() {
    Bind();
    MissionManager& manager = MissionManager::Get();
    engine::GameObject* box = ParentBox.get();
    if (!box) return;
    const size_t held = manager.userMissions().size();
    // Rows are tied to a position, not to a particular goal, so a new list of the same length
    // reuses them and only the Fill at the end is needed.
    if (items.size() != held) {
        for (auto& item : items)
            if (GoalsItem* row = item.get()) engine::GameObject::Destroy(row->gameObject());
        items.clear();
        for (size_t i = 0; i < held; ++i) {
            engine::GameObject* made = engine::ScreenTemplate::Instantiate(kRowTemplate, box);
            GoalsItem* row = made ? made->GetComponent<GoalsItem>() : nullptr;
            if (!row) {
                spdlog::error("fernhollow: the goal row {} cannot be made; the goals screen shows no rows",
                              kRowTemplate);
                if (made) engine::GameObject::Destroy(made);
                // Stopping here leaves items shorter than the held list, so the next RefreshRows
                // sees the difference, destroys what was made and tries again.
                break;
            }
            made->SetName("Goal" + std::to_string(i));
            made->transform()->SetLocalPosition({0, 0, 0});
            made->transform()->SetLocalScale({1, 1, 1});
            row->index = i;
            row->dialog = this;
            items.emplace_back(row);
        }
    }
    for (auto& item : items)
        if (GoalsItem* row = item.get()) row->Fill();
}

void UIGoals::BeforeShow() {
    Bind();
    if (hooks.hideBanner) hooks.hideBanner();
    const UIControl* root = UIControl::Instance;
    // The layout is set on each showing, with portrait (0) as the fallback when there is no
    // UIControl.
    OnLayoutChanged(root ? root->currentOrientation() : 0);
    if (engine::Text* t = desText.get())
        t->SetText(engine::Format(Utils::GetLocalizationValue_("UpdateMissionTime"), MissionControl::updateTame));
    RefreshRows();
    if (UIMedal* medal = uIMedal.get()) medal->UpdateMedal();
}

void UIGoals::OnGo(size_t index) {
    MissionManager& manager = MissionManager::Get();
    if (index >= manager.userMissions().size()) return;
    // The kind is read before OnClose, so the choice below does not depend on what closing does to
    // the list.
    const bool dailyGoal = manager.userMissions()[index].data.gameType == Mission::GameType::daily;
    OnClose();
    if (dailyGoal) {
        if (hooks.openCalendar) hooks.openCalendar();
    } else if (hooks.isDailyGame && hooks.isDailyGame()) {
        if (hooks.startNewGame) hooks.startNewGame();
    }
}

void UIGoals::OnCollect(size_t index) {
    MissionManager& manager = MissionManager::Get();
    if (index >= manager.userMissions().size()) return;
    GoalsItem* row = index < items.size() ? items[index].get() : nullptr;
    // From here the reward is booked, and the rest is display: a missing row or medal only costs
    // the animation.
    const auto gain = manager.GetRecord(index);
    // Filled before the result is tested, so the row shows the goal's present state even when
    // nothing was collected.
    if (row) row->Fill();
    if (!gain) return;
    UIMedal* medal = uIMedal.get();
    // The star flies from the row's own star if it has one, else from the row itself; without a
    // row there is no starting point and no flight.
    engine::GameObject* from = row && row->star.get() ? row->star.get() : (row ? row->gameObject() : nullptr);
    if (medal && from) medal->StartExpAnim(from->transform()->position(), *gain);
}

void UIGoals::OnClose() {
    // Close requests are ignored while isPlayAnim() holds, whether they come from the button or
    // from OnGo.
    if (isPlayAnim()) return;
    Close(true);
}

void UIGoals::BeforeClose() {
    const auto& held = MissionManager::Get().userMissions();
    // A completed goal whose reward is not collected keeps the button's animation on: with two
    // completed and one collected, this is true and no message is sent.
    const bool waiting =
        std::any_of(held.begin(), held.end(), [](const MissionSetting& m) { return m.isCompleted && !m.isClosing; });
    if (!waiting) {
        // This undoes the triggers sent when a goal completes. An exception is only logged, so the
        // banner still comes back below.
        try {
            Messenger::Broadcast<std::string, std::string>(MissionDefine::GOAL_ANIM, MessageDefine::GOAL_TIP_OFF,
                                                           MessageDefine::GOAL_IDLE);
        } catch (const std::exception& e) {
            spdlog::error("fernhollow: {} could not be sent: {}", MissionDefine::GOAL_ANIM, e.what());
        }
    }
    if (hooks.showBanner) hooks.showBanner();
}

}  // namespace VantorGame
