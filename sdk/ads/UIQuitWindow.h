// The kit's plain exit window: leave the game, or stay.
#pragma once

#include "sdk/ads/UIDialog.h"

namespace engine {
class Button;
}

namespace VantorSDK {

// The template's buttons are "Panel/mExitBtn" and "Panel/mCancelBtn".
class UIQuitWindow : public UIDialog {
public:
    static constexpr const char* kTemplate = "SdkQuitWindow";

    void Start() override;
    // Closes the window and sends the program to the back.
    void Exit();

protected:
    void AfterClose() override { engine::GameObject::Destroy(gameObject()); }
};

}  // namespace VantorSDK
