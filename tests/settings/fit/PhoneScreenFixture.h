// A headless phone-sized window (720 x 1280) with the interface's components on the source assets
// and the shipped localization table, for tests that measure or look at texts as a phone shows them.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Application.h"
#include "engine/render/Fonts.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "settings/Localization.h"
#include "tests/support/SourceTemplates.h"

namespace VantorGame {

class PhoneScreenFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Fonts::SetFolder(std::string(FH_BINARY_DIR) + "/assets/Fonts");
        app_ = std::make_unique<engine::Application>();
        // Canvases take the screen's size, so the boxes are measured as a phone shows them.
        ASSERT_TRUE(app_->Service<engine::Window>().Open({.width = 720, .height = 1280, .headless = true}));
        app_->Service<engine::Renderer>();
        // The bars and dialogs lay their texts out themselves: the presentation's components too.
        templates_.emplace();
        Localization::Reload();
    }

    std::unique_ptr<engine::Application> app_;
    std::optional<fhtest::SourceTemplates> templates_;
};

}  // namespace VantorGame
