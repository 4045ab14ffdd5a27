// Every localized text of the screen templates fits its box in every language of the shipped table.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Text.h"
#include "engine/render/Window.h"
#include "engine/storage/Resources.h"
#include "engine/storage/ScreenTemplate.h"
#include "engine/ui/LayoutSystem.h"
#include "settings/Localization.h"
#include "settings/LocalizedText.h"
#include "tests/settings/fit/PhoneScreenFixture.h"
#include "tests/support/TempFolder.h"

namespace VantorGame {
namespace {

namespace fs = std::filesystem;

// "Template: object: language: text (needs w × h, box w × h)" for each text that does not fit:
// a wrapped text must fit the box's height, a single line its width (a best-fit text at its smallest size).
std::vector<std::string> Overflows(engine::Application& app, const std::string& path) {
    std::vector<std::string> out;
    engine::GameObject* root = engine::ScreenTemplate::Instantiate(path);
    if (!root) return {path + ": cannot be made"};
    app.Frame(0.016f);
    engine::LocalizationTable& table = Localization::Table();
    const std::string before = table.currentLanguage();
    for (LocalizedText* localized : app.FindObjectsOfType<LocalizedText>(true)) {
        engine::GameObject* o = localized->gameObject();
        auto* text = o->GetComponent<engine::Text>();
        engine::RectTransform* box = text ? text->rectTransform() : nullptr;
        if (!text || !box) continue;
        for (const std::string& language : table.languages()) {
            table.SetCurrentLanguage(language);
            localized->SetText();
            app.Service<engine::LayoutSystem>().RebuildNow();
            const engine::Rect r = box->rect();
            // A best-fit text may shrink down to its smallest size; it must fit at that size.
            const int size = text->fontSize();
            if (text->bestFit()) text->SetFontSize(text->minSize());
            const float width = text->preferredWidth(), height = text->preferredHeight();
            text->SetFontSize(size);
            const bool fits = text->wrap() ? height <= r.height + 0.5f : width <= r.width + 0.5f;
            if (!fits)
                out.push_back(path + ": " + o->name() + ": " + language + ": " + text->text() + " (needs " +
                              std::to_string(static_cast<int>(width)) + " x " +
                              std::to_string(static_cast<int>(height)) + ", box " +
                              std::to_string(static_cast<int>(r.width)) + " x " +
                              std::to_string(static_cast<int>(r.height)) + ")");
        }
    }
    table.SetCurrentLanguage(before);
    engine::GameObject::Destroy(root);
    app.Frame(0.016f);
    return out;
}

class LocalizedTextFitTest : public PhoneScreenFixture {};

TEST_F(LocalizedTextFitTest, EveryTemplateTextFitsItsBoxInEveryLanguage) {
    for (const std::string& path : engine::Resources::List("Prefabs", {".json"})) {
        if (path == "Prefabs/Demo") continue;  // fixed texts that show off the fonts
        for (const std::string& overflow : Overflows(*app_, path)) ADD_FAILURE() << overflow;
    }
}

// The check itself: a box too narrow for the longer languages is reported for exactly those.
TEST_F(LocalizedTextFitTest, ATooNarrowBoxIsReportedForTheLanguagesThatOverflowIt) {
    const fhtest::TempFolder folder("fit");
    const fs::path& dir = folder.path();
    fs::create_directories(dir / "Prefabs");
    std::ofstream(dir / "Prefabs" / "Narrow.json")
        << R"({"name": "Narrow", "rect": true, "size": [720, 1280], "children": [
        {"name": "Button", "size": [150, 40], "components": [
            {"component": "Text", "fontSize": 24, "wrap": false},
            {"component": "LocalizedText", "key": "new game", "cap": "CUSTOM"}]}]})";
    engine::Resources::SetRoot(dir);
    const std::vector<std::string> overflows = Overflows(*app_, "Prefabs/Narrow");
    engine::Resources::SetRoot(fs::path(FH_SOURCE_DIR) / "assets");

    std::string all;
    for (const auto& o : overflows) all += o + "\n";
    EXPECT_NE(all.find(": French: Nouvelle partie"), std::string::npos) << all;
    EXPECT_EQ(all.find(": English:"), std::string::npos) << all;
    EXPECT_EQ(all.find(": Japanese:"), std::string::npos) << all;
}

}  // namespace
}  // namespace VantorGame
