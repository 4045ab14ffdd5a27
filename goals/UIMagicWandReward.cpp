#include "goals/UIMagicWandReward.h"

#include <spdlog/spdlog.h>

#include "goals/DataMagicWand.h"
#include "presentation/PartFinder.h"
#include "sdk/bus/Messenger.h"

namespace VantorGame {

void UIMagicWandReward::Bind() {
    if (bound_) return;
    bound_ = true;
    const PartFinder parts(gameObject(), "UIMagicWandReward");
    parts.Button("Panel/Close", [this] { Close(true); });
    parts.Button("Panel/Continue", [this] { OnContinue(); });
}

void UIMagicWandReward::OnContinue() { Close(true); }

void UIMagicWandReward::AfterClose() {
    // However the dialog closes, the badge plays its number effect and shows the new count.
    try {
        Messenger::Broadcast(DataMagicWand::AFTER_FETCH_MAGIC_WAND);
    } catch (const std::exception& e) {
        spdlog::error("fernhollow: {} could not be sent: {}", DataMagicWand::AFTER_FETCH_MAGIC_WAND, e.what());
    }
}

}  // namespace VantorGame
