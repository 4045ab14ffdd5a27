/*
 * Shows or hides the prompt object and keeps one callback for its confirm button. A press takes
 * the callback, calls it with true, then runs onConfirmed and hides the object.
 */
#include "game/UIAutoComplete.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace VantorGame {

void UIAutoComplete::Awake() { Bind(); }

void UIAutoComplete::Bind() {
    if (uiConfirm) return;
    if (engine::GameObject* confirm = gameObject()->FindChild("Confirm"))
        uiConfirm = confirm->GetComponent<engine::Button>();
    if (!uiConfirm) uiConfirm = gameObject()->GetComponent<engine::Button>();
    if (uiConfirm) uiConfirm->onClick().AddListener([this] { OnConfirmBtn(); });
}

void UIAutoComplete::Show(bool show, std::function<void(bool)> cb) {
    // Covers a Show that comes before Awake; the early return in Bind keeps the click listener
    // single.
    Bind();
    callback = std::move(cb);
    if (show)
        gameObject()->SetActive(true);
    else if (IsShow())
        gameObject()->SetActive(false);
}

bool UIAutoComplete::IsShow() const { return gameObject()->activeSelf(); }

void UIAutoComplete::OnConfirmBtn() {
    // Taken out before it runs, so a further press finds it empty and just hides the prompt.
    if (auto cb = std::move(callback)) {
        callback = nullptr;
        cb(true);
        if (onConfirmed) onConfirmed();
    }
    gameObject()->SetActive(false);
}

}  // namespace VantorGame
