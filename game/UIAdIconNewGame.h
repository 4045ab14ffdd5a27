// The bottom bar's self-promotion icon: shows a promoted app's icon; a tap shows that app's promotion.
#pragma once

// SetData puts the icon's picture on the widget (checked as every promotion picture is); a tap asks
// the mediation core to show the icon's promotion and, a second later, broadcasts
// "SelfAdIconRefresh" so the bar picks another icon. On a layout change the banner and the icon
// follow the orientation: shown in portrait (the icon only when it has a picture), hidden otherwise.

#include <optional>

#include "engine/core/Behaviour.h"
#include "sdk/promo/SelfAdIconData.h"

namespace VantorGame {

class UIAdIconNewGame : public engine::Behaviour {
public:
    static constexpr double kRefreshSeconds = 1.0;

    // False when the icon's picture cannot be shown.
    bool SetData(const VantorSDK::SelfAdIconData& icon);
    void OnClick();

    void Awake() override;
    void OnDestroy() override;

private:
    void OnLayout(int orientation);

    std::optional<VantorSDK::SelfAdIconData> icon_;
};

}  // namespace VantorGame
