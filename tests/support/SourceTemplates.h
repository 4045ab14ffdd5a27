// Points the resource folder at the source tree's assets and registers the interface's components,
// for tests that make screens from their templates; the folder is restored when it ends.
#pragma once

#include <filesystem>
#include <initializer_list>

#include "engine/anim/AnimComponents.h"
#include "engine/render/RenderComponents.h"
#include "engine/storage/Resources.h"
#include "engine/storage/ScreenTemplate.h"
#include "engine/ui/UiComponents.h"
#include "presentation/PresentationComponents.h"
#include "settings/LocalizationComponents.h"

namespace fhtest {

class SourceTemplates {
public:
    // `more`: further registrations (the game's, the calendar's) after the interface's own.
    explicit SourceTemplates(std::initializer_list<void (*)()> more = {}) : saved_(engine::Resources::Root()) {
        engine::Resources::SetRoot(std::filesystem::path(FH_SOURCE_DIR) / "assets");
        engine::ScreenTemplate::ClearCache();
        engine::RegisterRenderComponents();
        engine::RegisterAnimComponents();
        engine::RegisterUiComponents();
        VantorGame::RegisterPresentationComponents();
        VantorGame::RegisterLocalizationComponents();
        for (auto reg : more) reg();
    }
    ~SourceTemplates() {
        engine::Resources::SetRoot(saved_);
        engine::ScreenTemplate::ClearCache();
    }
    SourceTemplates(const SourceTemplates&) = delete;
    SourceTemplates& operator=(const SourceTemplates&) = delete;

private:
    std::filesystem::path saved_;
};

}  // namespace fhtest
