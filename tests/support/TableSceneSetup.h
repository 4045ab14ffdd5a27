// Points the resource folders at the source tree's assets and registers the table's components,
// as the program does at start-up; for tests and benchmarks that build the table's test scene.
#pragma once

#include "engine/anim/AnimComponents.h"
#include "engine/render/Fonts.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/SpriteLoader.h"
#include "engine/storage/Resources.h"
#include "game/GameComponents.h"
#include "table/TableComponents.h"

namespace fhtest {

inline void UseSourceAssetsWithTableComponents() {
    engine::Resources::SetRoot(FH_SOURCE_DIR "/assets");
    engine::SpriteLoader::SetFolder(FH_SOURCE_DIR "/assets");
    engine::Fonts::SetFolder(FH_BINARY_DIR "/assets/Fonts");
    engine::RegisterRenderComponents();
    engine::RegisterAnimComponents();
    VantorGame::RegisterTableComponents();
    VantorGame::RegisterGameComponents();
}

}  // namespace fhtest
