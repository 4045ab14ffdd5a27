// Buttons side by side show their words at one size, in every language, and grow back together.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasScaler.h"
#include "engine/render/Text.h"
#include "engine/storage/ScreenTemplate.h"
#include "sdk/bus/Messenger.h"
#include "settings/Localization.h"
#include "tests/settings/fit/PhoneScreenFixture.h"

namespace VantorGame {
namespace {

class TextRowTest : public PhoneScreenFixture {};

TEST_F(TextRowTest, TheStatisticsButtonsShareOneSizeAndGrowBackTogether) {
    engine::GameObject* canvas = engine::GameObject::CreateRect("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::CanvasScaler>();
    engine::GameObject* root = engine::ScreenTemplate::Instantiate("Prefabs/UIStatistics", canvas);
    ASSERT_NE(root, nullptr);
    root->SetActive(true);
    auto* reset = root->FindChild("Panel/Reset/Label")->GetComponent<engine::Text>();
    auto* close = root->FindChild("Panel/Close/Label")->GetComponent<engine::Text>();
    ASSERT_TRUE(reset && close);
    // The table is switched before the broadcast, so a listener that reads it gets the new
    // language; the six frames, 0.1 s in all, give the texts time to settle before sizes are read.
    auto show = [&](const char* language) {
        Localization::Table().SetCurrentLanguage(language);
        Messenger::Broadcast(Localization::LANGUAGE_CHANGED);
        for (int i = 0; i < 6; ++i) app_->Frame(1.0f / 60);
    };
    show("German");  // "Zurücksetzen" needs a smaller size than "Schließen"
    EXPECT_EQ(reset->resolvedFontSize(), close->resolvedFontSize());
    // Equal sizes alone would also hold if neither label had shrunk; a resolved size below the set
    // one shows that the row really was reduced.
    EXPECT_LT(reset->resolvedFontSize(), reset->fontSize());
    show("English");
    EXPECT_EQ(reset->resolvedFontSize(), close->resolvedFontSize());
    // Rules out two labels that agree only because both sizes are 0.
    EXPECT_GT(close->resolvedFontSize(), 0);
    // This size is the reference for a second round through German: a row that lost a little with
    // each change of language would end below it.
    const int english = close->resolvedFontSize();
    show("German");
    show("English");
    EXPECT_EQ(close->resolvedFontSize(), english) << "the row kept the smaller size";
    engine::GameObject::Destroy(canvas);
    app_->Frame(1.0f / 60);
}

}  // namespace
}  // namespace VantorGame
