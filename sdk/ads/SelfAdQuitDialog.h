// The exit dialog with a promoted app's picture: leave the game, stay, or tap the picture for its store page.
#pragma once

// Made from "Prefabs/UIAdQuit" by the mediation core's quit action. ShowQuitDialog shows nothing
// and answers false when the unit's picture cannot be shown (the caller falls back to the plain
// exit window). The close and "more" buttons and the back key close it; the exit button closes it
// and sends the program to the back. The dialog is destroyed when it closes.

#include <optional>

#include "sdk/ads/UIDialog.h"
#include "sdk/promo/SelfAdUnit.h"

namespace VantorSDK {

class SelfAdQuitDialog : public UIDialog {
public:
    static constexpr const char* kTemplate = "UIAdQuit";

    void SetAd(std::optional<SelfAdUnit> unit);
    bool ShowQuitDialog();
    void OnPictureTap();
    void Exit();

    void Start() override;

protected:
    void AfterClose() override { engine::GameObject::Destroy(gameObject()); }

private:
    std::optional<SelfAdUnit> unit_;
};

}  // namespace VantorSDK
