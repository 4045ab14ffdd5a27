/*
 * Binds the exit and cancel buttons of the quit window; both close it, which destroys its object,
 * and exit also sends the program to the back.
 */
#include "sdk/ads/UIQuitWindow.h"

#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "sdk/promo/VantorUtils.h"

namespace VantorSDK {

void UIQuitWindow::Start() {
    // A missing object or button is skipped without a log entry.
    if (auto* go = gameObject()->FindChild("Panel/mExitBtn"))
        if (auto* b = go->GetComponent<engine::Button>()) b->onClick().AddListener([this] { Exit(); });
    if (auto* go = gameObject()->FindChild("Panel/mCancelBtn"))
        if (auto* b = go->GetComponent<engine::Button>()) b->onClick().AddListener([this] { Close(); });
}

void UIQuitWindow::Exit() {
    VantorUtils::Log("UIQuitWindow exit");
    Close();
    engine::Platform::SendToBack();
}

}  // namespace VantorSDK
