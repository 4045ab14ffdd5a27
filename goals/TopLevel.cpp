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
#include "stats/DataStatistics.h"

namespace VantorGame {

void TopLevel::Awake() {
    Messenger::AddListener(UIMedal::UPDATE_MEDAL, BusListener<>(this, [this] { UpdateMedal(); }));
    Messenger::AddListener<int>(MessageDefine::UI_LAYOUT_CHANGED,
                                BusListener<int>(this, [this](int layout) { OnLayoutChanged(layout); }));
}

void TopLevel::Bind() {
    if (bound_) return;
    bound_ = true;
    const PartFinder parts(gameObject(), "TopLevel");
    medal_Img = parts.Component<engine::Image>("Medal");
    expBar = parts.Component<engine::RectTransform>("Bar/Fill");
    LevelText = parts.Text("Medal/Level");
    GuideGoals_Btn = parts.Button("Button", [this] {
        if (openGuide) openGuide();
    });
}

void TopLevel::OnDestroy() {
    Messenger::RemoveListener(UIMedal::UPDATE_MEDAL, BusListener<>(this, {}));
    Messenger::RemoveListener<int>(MessageDefine::UI_LAYOUT_CHANGED, BusListener<int>(this, {}));
}

void TopLevel::Start() {
    const UIControl* root = UIControl::Instance;
    OnLayoutChanged(root ? root->currentOrientation() : 0);
    UpdateMedal();
}

void TopLevel::OnLayoutChanged(int layout) {
    auto* rect = gameObject()->GetComponent<engine::RectTransform>();
    if (!rect) return;
    const bool portrait = layout == 0;
    const engine::Vector2 anchor = portrait ? engine::Vector2{0.5f, 0} : engine::Vector2{0, 1};
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetPivot(anchor);
    rect->SetAnchoredPosition(portrait ? engine::Vector2{0, 140} : engine::Vector2{16, -330});
}

void TopLevel::UpdateMedal() {
    const DataStatistics* stats = DataStatistics::Instance();
    if (!stats) return;
    UIMedal::ShowLevel(stats->GetMissionLevel(), stats->GetMissionExp(), medal_Img.get(), expBar.get(), kBarWidth,
                       kBarHeight, LevelText.get(), nullptr);
}

}  // namespace VantorGame
