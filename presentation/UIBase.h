// A plain screen object that is shown or hidden at once, without a sequence.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace VantorGame {

class UIBase : public engine::Behaviour {
public:
    bool IsShow() const { return gameObject()->activeSelf(); }
    // Activates or deactivates the object; OnShow runs after it is shown.
    void Show(bool show) {
        gameObject()->SetActive(show);
        if (show) OnShow();
    }
    virtual void OnShow() {}
};

}  // namespace VantorGame
