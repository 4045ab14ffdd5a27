// The words on the buttons of the menu and prompts stand out from the plates they are drawn on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "daily/UIDaily.h"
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

// A colour of a template, "#rrggbb" or "#rrggbbaa".
std::optional<engine::Color> HexColor(const std::string& hex) {
    if (hex.size() != 7 && hex.size() != 9) return std::nullopt;
    auto byte = [&](size_t at) { return static_cast<float>(std::stoi(hex.substr(at, 2), nullptr, 16)) / 255; };
    return engine::Color{byte(1), byte(3), byte(5), hex.size() == 9 ? byte(7) : 1.0f};
}

engine::Color Over(engine::Color top, engine::Color below) {
    return {top.r * top.a + below.r * (1 - top.a), top.g * top.a + below.g * (1 - top.a),
            top.b * top.a + below.b * (1 - top.a), 1};
}

float Ratio(engine::Color a, engine::Color b) {
    const float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// Every text of every screen template that lies on a panel (through any tinted rows between) is
// read against the panel's colour, the calendar's solved and unsolved words included.
TEST(TemplateTextContrast, EveryTextOnAPanelHasAtLeastFourAndAHalfToOne) {
    constexpr float kLeast = 4.5f;
    const engine::Color panel = *HexColor("#10321f");  // Textures/Main/panel_plate
    struct Found {
        std::string where;
        float ratio;
    };
    std::vector<Found> low;
    int checked = 0;
    // fills: the tinted images between the text and the nearest picture, innermost last.
    std::function<void(const nlohmann::json&, const std::string&, std::vector<engine::Color>, bool, bool)> walk =
        [&](const nlohmann::json& node, const std::string& path, std::vector<engine::Color> fills, bool onPanel,
            bool onPicture) {
            const std::string here = path + "/" + node.value("name", std::string("?"));
            for (const auto& c : node.value("components", nlohmann::json::array())) {
                const std::string kind = c.value("component", std::string());
                if (kind == "Image") {
                    const std::string sprite = c.value("sprite", std::string());
                    if (sprite == "Textures/Main/panel_plate") {
                        onPanel = true;
                        onPicture = false;
                        fills.clear();
                    } else if (!sprite.empty()) {
                        onPicture = true;
                    } else if (auto tint = HexColor(c.value("color", std::string("#ffffff")))) {
                        if (tint->a < 1) fills.push_back(*tint);
                    }
                } else if (kind == "Text" && onPanel && !onPicture) {
                    engine::Color below = panel;
                    for (const engine::Color& f : fills) below = Over(f, below);
                    const auto color = HexColor(c.value("color", std::string("#000000")));
                    if (!color) continue;
                    ++checked;
                    const float ratio = Ratio(Over(*color, below), below);
                    if (ratio < kLeast) low.push_back({here, ratio});
                }
            }
            for (const auto& child : node.value("children", nlohmann::json::array()))
                walk(child, here, fills, onPanel, onPicture);
        };
    for (const auto& entry : fs::directory_iterator(fs::path(FH_SOURCE_DIR) / "assets" / "Prefabs")) {
        std::ifstream in(entry.path());
        const auto root = nlohmann::json::parse(in, nullptr, false);
        if (root.is_object()) walk(root, entry.path().stem().string(), {}, false, false);
    }
    EXPECT_GT(checked, 50);
    for (const Found& f : low) ADD_FAILURE() << f.where << ": " << f.ratio << ":1";
    for (const char* color : {UIDaily::kSolvedColor, UIDaily::kUnsolvedColor})
        EXPECT_GE(Ratio(*HexColor(std::string("#") + color), panel), kLeast) << color;
}

}  // namespace
}  // namespace VantorGame
