#include "presentation/UIAlert.h"

#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "presentation/Utils.h"

namespace VantorGame {

void UIAlert::Init(const std::string& titleText, std::function<void()> callback, bool) {
    if (auto* t = title.get()) t->SetText(Utils::GetLocalizationValue_(titleText));
    confirmCallback_ = std::move(callback);
}

void UIAlert::OnConfirmClick() {
    // Taken out first: the action may show this alert again with a new Init.
    auto action = std::exchange(confirmCallback_, nullptr);
    if (action) action();
    Close(true);
}

void UIAlert::Start() {
    if (auto* b = btnConfirm.get()) b->onClick().AddListener([this] { OnConfirmClick(); });
    if (auto* b = btnClose.get()) b->onClick().AddListener([this] { OnClose(); });
}

}  // namespace VantorGame
