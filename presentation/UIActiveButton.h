// The game's clickable button: calls its listeners and can queue dialogs to close and open by itself.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerClickHandler.h"
#include "engine/ui/Signal.h"

namespace VantorGame {

class UIDialog;

// Press (also a tap while interactable): the listeners, then through the action queue the `from`
// dialogs close, `loading` opens and closes, the `to` dialogs open, all with animation; the queue
// runs when anything was queued. Only while the button is active and enabled.
class UIActiveButton : public engine::Behaviour, public engine::PointerClickHandler {
public:
    std::vector<engine::Ref<UIDialog>> from;
    std::vector<engine::Ref<UIDialog>> to;
    engine::Ref<UIDialog> loading;
    bool interactable = true;

    engine::Signal<>& onClick() { return clickEvent_; }
    void Press();
    void OnPointerClick(engine::PointerEventData& eventData) override;

private:
    engine::Signal<> clickEvent_;
};

}  // namespace VantorGame
