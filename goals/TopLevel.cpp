#include "goals/TopLevel.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "goals/UIMedal.h"
#include "presentation/PartFinder.h"
#include "sdk/bus/Messenger.h"
#include "stats/DataStatistics.h"

namespace VantorGame {

void TopLevel::Awake() {
    Messenger::AddListener(UIMedal::UPDATE_MEDAL, BusListener<>(this, [this] { UpdateMedal(); }));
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

void TopLevel::OnDestroy() { Messenger::RemoveListener(UIMedal::UPDATE_MEDAL, BusListener<>(this, {})); }

void TopLevel::UpdateMedal() {
    const DataStatistics* stats = DataStatistics::Instance();
    if (!stats) return;
    UIMedal::ShowLevel(stats->GetMissionLevel(), stats->GetMissionExp(), medal_Img.get(), expBar.get(), kBarWidth,
                       kBarHeight, LevelText.get(), nullptr);
}

}  // namespace VantorGame
