// A text box with confirm and cancel buttons, its own open and close animations, and one answer for its caller.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class Button;
class Text;
}  // namespace engine

namespace VantorGame {

// Not a dialog: it plays its own clips on `animation` (states aniOpenName and aniCloseName; a
// missing animator or state plays nothing) and is not sequenced by the action queue. Show(true,
// ...) sets the text (the localized text of the key, or the text itself) and activates the box;
// Show(false, ...) or either button closes it: the close clip plays and the box is deactivated
// kCloseSeconds later. A button calls the callback once with true (confirm) or false (cancel)
// and then closes; a second tap while the box closes answers nothing more. Template:
// assets/Prefabs/UIMessageBox.json, settings "uiCancel", "uiConfirm", "uiText", "animation".
class UIMessageBox : public engine::Behaviour {
public:
    static constexpr double kCloseSeconds = 0.25;

    engine::Ref<engine::Button> uiCancel;
    engine::Ref<engine::Button> uiConfirm;
    engine::Ref<engine::Animator> animation;
    std::function<void(bool)> callback;
    std::string aniOpenName = "Open";
    std::string aniCloseName = "Close";
    engine::Ref<engine::Text> uiText;

    void Start() override;
    void OnDestroy() override;

    void Show(bool show, const std::string& text, std::function<void(bool)> answer);
    // The same with the buttons' words: the localization keys of the confirm and cancel labels
    // (the template's "ok" and "cancel" otherwise).
    void Show(const std::string& text, std::function<void(bool)> answer, const std::string& confirmKey,
              const std::string& cancelKey);
    void OnConfirmBtn() { Answer(true); }
    void OnCancelBtn() { Answer(false); }
    bool IsClosing() const { return closing_; }

private:
    void Answer(bool yes);
    void Close();
    bool bound_ = false;
    bool closing_ = false;
};

}  // namespace VantorGame
