#include "app/GameComponents.h"

#include "app/DemoTapCounter.h"
#include "engine/anim/AnimComponents.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/UiComponents.h"

namespace fernhollow {

void RegisterGameComponents() {
    engine::RegisterRenderComponents();
    engine::RegisterAnimComponents();
    engine::RegisterUiComponents();
    DemoTapCounter::Register();
}

}  // namespace fernhollow
