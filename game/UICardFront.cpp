/*
 * Lets the player switch between two card styles with a pair of toggles, of which only the first
 * is listened to. Bind gathers the toggles, BeforeShow sets them silently from the stored style,
 * and a change of the first one stores the style, moves the mark and broadcasts, in that order.
 */
#include "game/UICardFront.h"

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Toggle.h"
#include "presentation/MessageDefine.h"
#include "presentation/UIActiveButton.h"
#include "presentation/UIControl.h"
#include "sdk/bus/Messenger.h"
#include "settings/GameSetting.h"

namespace VantorGame {

void UICardFront::Bind() {
    engine::GameObject& self = *gameObject();
    for (const char* path : {"Panel/Styles/Classic", "Panel/Styles/Large"}) {
        engine::GameObject* o = self.FindChild(path);
        engine::Toggle* t = o ? o->GetComponent<engine::Toggle>() : nullptr;
        if (!t) spdlog::warn("template: UICardFront has no toggle '{}'", path);
        // A missing toggle still takes its slot as an empty reference, so that an index stays
        // equal to its style and front() below has an element.
        uiCardFrontList.emplace_back(t);
    }
    uiSelect = engine::Ref<engine::GameObject>(self.FindChild("Panel/Styles/Select"));
    if (engine::GameObject* o = self.FindChild("Panel/Done"))
        uiDoneBtn = engine::Ref<UIActiveButton>(o->GetComponent<UIActiveButton>());
    if (auto* b = uiDoneBtn.get()) b->onClick().AddListener([this] { OnCloseBtn(); });
    if (engine::Toggle* first = uiCardFrontList.front().get())
        first->onValueChanged().AddListener([this](bool on) { OnCardFrontChanged(on); });
}

void UICardFront::OnCardFrontChanged(bool on) {
    // One event covers both directions: choosing the second style turns the first toggle off
    // through their group, and off gives 1.
    const int style = on ? 0 : 1;
    GameSetting::Get().SetCardFront(style);
    MarkStyle(style);
    Messenger::Broadcast(MessageDefine::CARD_FRONT_CHANGED);
}

void UICardFront::MarkStyle(int style) {
    engine::GameObject* mark = uiSelect.get();
    // The style can come straight from the setting; a value of 2 with two toggles leaves the mark
    // where it is.
    if (!mark || style < 0 || style >= static_cast<int>(uiCardFrontList.size())) return;
    engine::Toggle* t = uiCardFrontList[style].get();
    if (!t) return;
    // Local positions can be copied directly because the mark and the toggles share one parent.
    mark->transform()->SetLocalPosition(t->gameObject()->transform()->localPosition());
}

void UICardFront::BeforeShow() {
    if (UIControl* root = UIControl::Instance; root && root->onBanner) root->onBanner(false);
    const int style = GameSetting::Get().style;
    for (size_t i = 0; i < uiCardFrontList.size(); ++i)
        if (engine::Toggle* t = uiCardFrontList[i].get()) t->SetIsOnWithoutNotify(static_cast<int>(i) == style);
    MarkStyle(style);
}

void UICardFront::BeforeClose() {
    if (UIControl* root = UIControl::Instance) root->ShowBanner();
}

}  // namespace VantorGame
