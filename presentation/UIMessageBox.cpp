/*
 * Shows a text with two buttons and hands the answer to a callback. Both Show overloads end in the
 * one taking a bool, which stores the callback and cancels a hide still pending. Answer closes the
 * box and then reports, while Close leaves the object active for kCloseSeconds; closing_ marks
 * that time.
 */
#include "presentation/UIMessageBox.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/Text.h"
#include "engine/routines/SecondsScheduler.h"
#include "engine/ui/Button.h"
#include "presentation/Utils.h"
#include "settings/LocalizedText.h"

namespace VantorGame {

namespace {
constexpr const char* kCloseTag = "message_box_close";
}

void UIMessageBox::Start() {
    if (bound_) return;
    bound_ = true;
    if (auto* b = uiConfirm.get()) b->onClick().AddListener([this] { OnConfirmBtn(); });
    if (auto* b = uiCancel.get()) b->onClick().AddListener([this] { OnCancelBtn(); });
}

// The delayed hide holds a bare this, so it must not outlive the object.
void UIMessageBox::OnDestroy() { engine::SecondsScheduler::StopAll(gameObject()); }

void UIMessageBox::Show(bool show, const std::string& text, std::function<void(bool)> answer) {
    callback = std::move(answer);
    if (!show) {
        Close();
        return;
    }
    // A box shown again while it closes stays open.
    engine::SecondsScheduler::StopAll(gameObject());
    // The cancelled hide would have cleared this; left true, Answer would ignore the buttons.
    closing_ = false;
    if (auto* t = uiText.get()) t->SetText(Utils::GetLocalizationValue_(text));
    gameObject()->SetActive(true);
    if (auto* a = animation.get(); a && a->HasState(aniOpenName)) a->Play(aniOpenName, 0, 0);
}

void UIMessageBox::Show(const std::string& text, std::function<void(bool)> answer, const std::string& confirmKey,
                        const std::string& cancelKey) {
    for (const auto& [button, key] : {std::pair{uiConfirm.get(), &confirmKey}, std::pair{uiCancel.get(), &cancelKey}}) {
        engine::GameObject* label = button ? button->gameObject()->FindChild("Label") : nullptr;
        if (auto* localized = label ? label->GetComponent<LocalizedText>() : nullptr) {
            localized->key = *key;
            localized->SetText();
        }
    }
    Show(true, text, std::move(answer));
}

void UIMessageBox::Answer(bool yes) {
    if (closing_ || !gameObject()->activeInHierarchy()) return;
    // Taken out first: the answer may show the box again with a new callback.
    auto answer = std::exchange(callback, nullptr);
    // Closes before answering: if the answer shows the box again, that Show cancels this hide,
    // whereas the reverse order would hide the new box.
    Close();
    if (answer) answer(yes);
}

void UIMessageBox::Close() {
    if (!gameObject()->activeSelf()) return;
    closing_ = true;
    // The timer, not the animation, ends the closing, so a box without the close state still
    // hides.
    if (auto* a = animation.get(); a && a->HasState(aniCloseName)) a->Play(aniCloseName, 0, 0);
    engine::SecondsScheduler::WaitFor(
        kCloseSeconds,
        [this] {
            closing_ = false;
            gameObject()->SetActive(false);
        },
        gameObject(), kCloseTag);
}

}  // namespace VantorGame
