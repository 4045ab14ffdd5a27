// A headless window of a chosen size and helpers that build canvases and probe drawn pixels.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasScaler.h"
#include "engine/render/Fonts.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"

namespace engine::test {

// The plain colours the drawing tests paint and read back.
inline const Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1}, kBlack = Color::Black();

inline RectTransform* RT(GameObject* o) { return static_cast<RectTransform*>(o->transform()); }

class RenderFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Fonts::SetFolder(FH_BINARY_DIR "/assets/Fonts");
        ASSERT_TRUE(window().Open({.width = 720, .height = 1280, .headless = true}));
        renderer();  // the service draws from now on
    }

    Window& window() { return app.Service<Window>(); }
    Renderer& renderer() { return app.Service<Renderer>(); }

    // A screen-space canvas scaled so the short side is 720 units.
    GameObject* Overlay(const std::string& name = "Canvas", int sortingOrder = 0) {
        GameObject* o = GameObject::CreateRect(name);
        auto* c = o->AddComponent<Canvas>();
        c->SetSortingOrder(sortingOrder);
        o->AddComponent<CanvasScaler>();
        return o;
    }
    // A box of the given size whose centre sits at (x, y) from the parent's centre.
    GameObject* Box(GameObject* parent, const std::string& name, float x, float y, float w, float h, Color c) {
        GameObject* o = GameObject::CreateRect(name, parent);
        RT(o)->SetSizeDelta({w, h});
        RT(o)->SetAnchoredPosition({x, y});
        o->AddComponent<Image>()->SetColor(c);
        return o;
    }
    void DrawFrame() { app.Frame(1.0f / 60); }
    Color Pixel(int x, int y) { return window().ReadPixel(x, y); }
    std::string TempPath(const std::string& file) {
        auto dir = std::filesystem::temp_directory_path() / "fh_render_tests";
        std::filesystem::create_directories(dir);
        return (dir / file).string();
    }

    Application app;
};

// Colours compared channel by channel, to within about two steps of eight bits.
inline ::testing::AssertionResult Near(Color a, Color b, float tolerance = 0.02f) {
    auto close = [&](float x, float y) { return std::abs(x - y) <= tolerance; };
    if (close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.r << ", " << a.g << ", " << a.b << ") vs (" << b.r << ", " << b.g
                                         << ", " << b.b << ")";
}

}  // namespace engine::test
