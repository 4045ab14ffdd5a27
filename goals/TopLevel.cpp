/*
 * Shows the player's level and stars on a badge and keeps it at its place for the screen layout.
 * Bind finds the parts, Awake subscribes to the bus, and Start makes the first placement and fill;
 * after that, messages call OnLayoutChanged and UpdateMedal. UpdateMedal reads its figures from
 * DataStatistics each time, so the medal message carries none.
 */
#include "goals/TopLevel.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "goals/UIMedal.h"
#include "presentation/MessageDefine.h"
#include "presentation/PartFinder.h"
#include "presentation/UIControl.h"
#include "sdk/bus/Messenger.h"
#include "settings/GameSetting.h"
#include "stats/DataStatistics.h"

namespace VantorGame {

void TopLevel::Awake() {
    Messenger::AddListener(UIMedal::UPDATE_MEDAL, BusListener<>(this, [this] { UpdateMedal(); }));
    Messenger::AddListener<int>(MessageDefine::UI_LAYOUT_CHANGED,
                                BusListener<int>(this, [this](int layout) { OnLayoutChanged(layout); }));
    // A change of hand in landscape moves the figures' column to the other side.
    Messenger::AddListener(MessageDefine::LANDSCAPE_SWITCH_HAND, BusListener<>(this, [this] { OnLayoutChanged(1); }));
}

void TopLevel::Bind() {
    if (bound_) return;
    bound_ = true;
    const PartFinder parts(gameObject(), "TopLevel");
    medal_Img = parts.Component<engine::Image>("Medal");
    expBar = parts.Component<engine::RectTransform>("Bar/Fill");
    LevelText = parts.Text("Medal/Level");
    // openGuide is looked up when the button is pressed, so it may be set or replaced after Bind.
    GuideGoals_Btn = parts.Button("Button", [this] {
        if (openGuide) openGuide();
    });
}

void TopLevel::OnDestroy() {
    Messenger::RemoveListener(UIMedal::UPDATE_MEDAL, BusListener<>(this, {}));
    Messenger::RemoveListener<int>(MessageDefine::UI_LAYOUT_CHANGED, BusListener<int>(this, {}));
    Messenger::RemoveListener(MessageDefine::LANDSCAPE_SWITCH_HAND, BusListener<>(this, {}));
}

void TopLevel::Start() {
    const UIControl* root = UIControl::Instance;
    // Without a UIControl the badge takes the portrait layout, 0.
    OnLayoutChanged(root ? root->currentOrientation() : 0);
    UpdateMedal();
}

void TopLevel::OnLayoutChanged(int layout) {
    auto* rect = gameObject()->GetComponent<engine::RectTransform>();
    if (!rect) return;
    // Landscape: under the figures' column, which stands across from the side bar (at the screen's
    // left edge for a right-handed player, at its right edge for a left-handed one).
    const bool left = GameSetting::Get().leftHanded != 0;
    // Layout 0 gives the bottom centre; any other value gives a top corner, the right one for a
    // left-handed player.
    const engine::Vector2 anchor = layout == 0 ? engine::Vector2{0.5f, 0}
                                   : left      ? engine::Vector2{1, 1}
                                               : engine::Vector2{0, 1};
    // Anchors and pivot share one point, so the offset runs from the layer's corner to the same
    // corner of the badge: {16, -330} puts its left edge 16 units in and its top 330 units down,
    // whatever its size.
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetPivot(anchor);
    rect->SetAnchoredPosition(layout == 0 ? engine::Vector2{0, 140}
                              : left      ? engine::Vector2{-16, -330}
                                          : engine::Vector2{16, -330});
}

void TopLevel::UpdateMedal() {
    const DataStatistics& stats = DataStatistics::Get();
    UIMedal::ShowLevel(stats.GetMissionLevel(), stats.GetMissionExp(), medal_Img.get(), expBar.get(), kBarWidth,
                       kBarHeight, LevelText.get(), nullptr);
}

}  // namespace VantorGame
