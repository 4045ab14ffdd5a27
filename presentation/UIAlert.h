// A one-line prompt with a confirm action (the statistics reset, a video that is not ready).
#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "presentation/UIDialog.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace VantorGame {

// Init sets the title (the localized text of the key, or the text itself when the table has none)
// and the action; the caller then shows the alert. Confirm runs the action at most once per Init;
// closing by the close button or the back key keeps it and runs nothing.
class UIAlert : public UIDialog {
public:
    engine::Ref<engine::Text> title;
    engine::Ref<engine::GameObject> btnCancel;
    engine::Ref<engine::Button> btnConfirm;
    engine::Ref<engine::Button> btnClose;

    const std::function<void()>& confirmCallback() const { return confirmCallback_; }
    void SetConfirmCallback(std::function<void()> callback) { confirmCallback_ = std::move(callback); }

    // The cancel flag has no effect: the close button always shows.
    void Init(const std::string& titleText, std::function<void()> callback, bool cancel = false);
    void OnConfirmClick();
    void OnClose() { Close(true); }

    void Start() override;

private:
    std::function<void()> confirmCallback_;
};

}  // namespace VantorGame
