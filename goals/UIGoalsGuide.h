// The goals help: a portrait and a landscape page set, the one of the current layout shown.
#pragma once

#include "engine/core/Ref.h"
#include "presentation/UIDialog.h"
#include "sdk/bus/BusListener.h"

namespace engine {
class GameObject;
}

namespace VantorGame {

class UIGoalsGuide : public UIDialog {
public:
    engine::Ref<engine::GameObject> portrait, landscape;

    void Bind();
    void OnLayoutChanged(int layout);
    void OnDestroy() override;

protected:
    void BeforeShow() override;

private:
    bool bound_ = false;
    VantorSDK::BusListener<int> layoutListener_{this, [this](int layout) { OnLayoutChanged(layout); }};
};

}  // namespace VantorGame
