// The words on the buttons of the menu and prompts stand out from the plates they are drawn on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasScaler.h"
#include "engine/render/SpriteLoader.h"
#include "engine/render/Text.h"
#include "engine/render/Window.h"
#include "engine/storage/Resources.h"
#include "engine/storage/ScreenTemplate.h"
#include "engine/ui/Button.h"
#include "settings/Localization.h"
#include "settings/LocalizedText.h"
#include "tests/settings/fit/PhoneScreenFixture.h"

namespace VantorGame {
namespace {

namespace fs = std::filesystem;

// Relative luminance of a drawn pixel (sRGB), as contrast ratios are defined on it.
float Luminance(engine::Color c) {
    auto linear = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

class TextContrastTest : public PhoneScreenFixture {
protected:
    void SetUp() override {
        engine::SpriteLoader::SetFolder((fs::path(FH_SOURCE_DIR) / "assets").string());
        PhoneScreenFixture::SetUp();
    }

    // The contrast ratio between a label's plate (the most common shade in its box) and its
    // letters (the shade farthest from it that a few pixels share), from 1 (none) to 21.
    float Contrast(const engine::RectTransform& box) {
        const auto toScreen = engine::Canvas::LocalToScreen(box);
        if (!toScreen) return 0;
        const engine::Rect r = box.rect();
        const engine::Vector2 a = toScreen->Apply({r.x, r.y}), b = toScreen->Apply({r.x + r.width, r.y + r.height});
        const engine::Window& window = app_->Service<engine::Window>();
        std::vector<float> shades;
        for (int y = static_cast<int>(std::min(a.y, b.y)); y < static_cast<int>(std::max(a.y, b.y)); ++y)
            for (int x = static_cast<int>(std::min(a.x, b.x)); x < static_cast<int>(std::max(a.x, b.x)); ++x)
                shades.push_back(Luminance(window.ReadPixel(x, y)));
        if (shades.empty()) return 0;
        std::sort(shades.begin(), shades.end());
        const float plate = shades[shades.size() / 2];
        // The 1% of pixels farthest from the plate on either side: thin strokes and their edges.
        const float dark = shades[shades.size() / 100], light = shades[shades.size() - 1 - shades.size() / 100];
        const float letters = plate - dark > light - plate ? dark : light;
        return (std::max(plate, letters) + 0.05f) / (std::min(plate, letters) + 0.05f);
    }
};

TEST_F(TextContrastTest, ButtonLabelsStandOutFromTheirPlates) {
    // Three to one is the least for large interface text to be read with ease.
    constexpr float kLeast = 3;
    engine::GameObject* canvas = engine::GameObject::CreateRect("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::CanvasScaler>();
    for (const char* path : {"Prefabs/UIGameTipBox", "Prefabs/UITipQuit", "Prefabs/UIAlert"}) {
        engine::GameObject* root = engine::ScreenTemplate::Instantiate(path, canvas);
        ASSERT_NE(root, nullptr) << path;
        root->SetActive(true);
        for (int i = 0; i < 40; ++i) app_->Frame(1.0f / 60);  // past the opening animation
        int labels = 0;
        for (LocalizedText* localized : root->GetComponentsInChildren<LocalizedText>(false)) {
            engine::GameObject* o = localized->gameObject();
            if (!o->parent() || !o->parent()->GetComponent<engine::Button>()) continue;
            ++labels;
            const auto* text = o->GetComponent<engine::Text>();
            EXPECT_GE(Contrast(*text->rectTransform()), kLeast)
                << path << ": " << o->parent()->name() << ": " << text->text();
        }
        EXPECT_GT(labels, 0) << path << ": no button labels drawn";
        engine::GameObject::Destroy(root);
        app_->Frame(1.0f / 60);
    }
}

}  // namespace
}  // namespace VantorGame
