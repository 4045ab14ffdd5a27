/*
 * Runs the registration function of each engine and game module in turn, so that one call fills
 * the whole set of component types that screen templates can name; Program::Run makes it before it
 * instantiates the start scene.
 */
#include "app/GameComponents.h"

#include "app/DemoTapCounter.h"
#include "daily/DailyComponents.h"
#include "engine/anim/AnimComponents.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/UiComponents.h"
#include "game/GameComponents.h"
#include "goals/GoalsComponents.h"
#include "presentation/PresentationComponents.h"
#include "sdk/ads/SdkComponents.h"
#include "settings/LocalizationComponents.h"
#include "stats/StatsComponents.h"
#include "table/TableComponents.h"

namespace fernhollow {

void RegisterGameComponents() {
    engine::RegisterRenderComponents();
    engine::RegisterAnimComponents();
    engine::RegisterUiComponents();
    DemoTapCounter::Register();
    VantorGame::RegisterPresentationComponents();
    VantorGame::RegisterTableComponents();
    // The qualifier matters: without it the name would mean the enclosing function, which would
    // call itself without end.
    VantorGame::RegisterGameComponents();
    VantorGame::RegisterStatsComponents();
    VantorGame::RegisterDailyComponents();
    VantorGame::RegisterGoalsComponents();
    VantorGame::RegisterLocalizationComponents();
    VantorSDK::RegisterSdkComponents();
}

}  // namespace fernhollow
