#include "app/GameComponents.h"

#include "engine/render/RenderComponents.h"

namespace fernhollow {

void RegisterGameComponents() {
    engine::RegisterRenderComponents();
}

}  // namespace fernhollow
