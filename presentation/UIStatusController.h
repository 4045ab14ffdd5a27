// A view with numbered states: each state shows and hides objects, and a tap queues that state's dialogs.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerClickHandler.h"

namespace VantorGame {

class UIDialog;

class UIStatusController : public engine::Behaviour, public engine::PointerClickHandler {
public:
    struct UIStatusConfig {
        std::vector<engine::Ref<engine::GameObject>> objShow;
        std::vector<engine::Ref<engine::GameObject>> objHide;
        engine::Ref<UIDialog> from;
        engine::Ref<UIDialog> loading;
        engine::Ref<UIDialog> to;
        int status = 0;
    };

    bool interactable = true;
    // An object whose Text shows the view's number, may be absent.
    engine::Ref<engine::GameObject> uiIndex;
    std::vector<UIStatusConfig> statusConfigs;

    int currentStatus() const { return currentStatus_; }
    // Activates config i's objShow, then deactivates its objHide; an i outside the configs is ignored.
    void SetStatus(int index);
    void SetIndexText(int number);
    // While interactable: closes `from`, opens and closes `loading`, opens `to` (each when set)
    // through the action queue, and runs it.
    void OnPointerClick(engine::PointerEventData& eventData) override;

private:
    int currentStatus_ = 0;
};

}  // namespace VantorGame
