// The consent question: agree to personalised ads, or not; asked once per installation.
#pragma once

#include "sdk/ads/UIDialog.h"

namespace engine {
class Button;
}

namespace VantorSDK {

// The template's buttons are the children "Panel/mDisagreeBtn" and "Panel/mAgreeBtn".
class UIGDPRConfirmDialog : public UIDialog {
public:
    static constexpr const char* kTemplate = "SdkConsentDialog";

    engine::Button* mDisagreeBtn = nullptr;
    engine::Button* mAgreeBtn = nullptr;

    void Start() override;
    void Answer(bool agree);

protected:
    void AfterShow() override;
    void AfterClose() override;
    // The back key declines, as the disagree button does.
    bool OnBackKey() override;
};

}  // namespace VantorSDK
