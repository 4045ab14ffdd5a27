// The message box on its shipped template, the frame-rate read-out, the particle size rule, the age
// read-out, and the screen root's reference resolution for the screen's shape.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <optional>
#include <vector>

#include "../support/SavedDataRun.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Canvas.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Text.h"
#include "engine/storage/Resources.h"
#include "engine/storage/ScreenTemplate.h"
#include "engine/ui/Button.h"
#include "presentation/ScaleParticles.h"
#include "presentation/ShowFPS.h"
#include "presentation/UIAgeGroup.h"
#include "presentation/UIControl.h"
#include "presentation/UIMessageBox.h"
#include "tests/support/SourceTemplates.h"

namespace VantorGame {
namespace {

namespace fs = std::filesystem;

// Checks several small displays, mostly by feeding known numbers to their calculations and
// comparing the results. The message box is the exception: it is made once per test from its
// template and run through real frames. Its cases show the same box more than once, so whatever an
// earlier question leaves behind is put to the test as well. Cases that need live objects create
// an Application before them.
class MessageBoxTest : public fhtest::SavedDataRun {
protected:
    void SetUp() override {
        SavedDataRun::SetUp();
        templates_.emplace();
        canvas_ = engine::GameObject::CreateRect("Canvas");
        engine::GameObject* made = engine::ScreenTemplate::Instantiate("Prefabs/UIMessageBox", canvas_);
        // A template that could not be made leaves box_ null, so each case asserts on it before
        // anything else.
        box_ = made ? made->GetComponent<UIMessageBox>() : nullptr;
    }
    void TearDown() override {
        SavedDataRun::TearDown();
        templates_.reset();
    }
    void Seconds(float s) {
        // Steps until the summed time reaches s, so half a second takes about 30 frames.
        for (float t = 0; t < s; t += 1.0f / 60) engine::Application::Instance()->Frame(1.0f / 60);
    }

    std::optional<fhtest::SourceTemplates> templates_;
    engine::GameObject* canvas_ = nullptr;
    UIMessageBox* box_ = nullptr;
};

TEST_F(MessageBoxTest, EachButtonAnswersOnceAndTheBoxClosesAfterItsClip) {
    ASSERT_NE(box_, nullptr);
    ASSERT_NE(box_->uiConfirm.get(), nullptr);
    ASSERT_NE(box_->uiCancel.get(), nullptr);
    ASSERT_NE(box_->uiText.get(), nullptr);
    EXPECT_FALSE(box_->gameObject()->activeSelf()) << "the box waits hidden until it is shown";
    struct Case {
        bool confirm;
        bool expected;
    };
    // Both rounds use the same box, so the second also shows that a closed box can ask and answer
    // again.
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(c.confirm ? "confirm" : "cancel");
        std::vector<bool> answers;
        box_->Show(true, "A text the table does not hold", [&](bool yes) { answers.push_back(yes); });
        Seconds(0.5f);
        ASSERT_TRUE(box_->gameObject()->activeInHierarchy());
        EXPECT_EQ(box_->uiText->text(), "A text the table does not hold");

        (c.confirm ? box_->uiConfirm : box_->uiCancel)->Press();
        // Has to be an ASSERT, because the next line reads the first answer.
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0], c.expected);
        // Confirm is pressed in the cancel round too: once a question is answered, the other
        // button must not add a second, opposite answer.
        box_->uiConfirm->Press();  // a second tap while it closes
        EXPECT_EQ(answers.size(), 1u);
        EXPECT_TRUE(box_->gameObject()->activeSelf()) << "the close clip plays first";
        // The extra tenth of a second covers the rounding of the clip's length to whole frames.
        Seconds(static_cast<float>(UIMessageBox::kCloseSeconds) + 0.1f);
        EXPECT_FALSE(box_->gameObject()->activeSelf());
    }
}

TEST_F(MessageBoxTest, ShownAgainWhileClosingItStaysOpenForTheNewQuestion) {
    ASSERT_NE(box_, nullptr);
    int first = 0, second = 0;
    box_->Show(true, "one", [&](bool) { ++first; });
    Seconds(0.5f);
    box_->Show(false, "", nullptr);
    // No frame runs between the two calls, so the close started just before is still under way
    // when the new question arrives.
    box_->Show(true, "two", [&](bool) { ++second; });
    Seconds(0.5f);
    EXPECT_TRUE(box_->gameObject()->activeSelf()) << "the earlier close must not hide the new question";
    box_->uiCancel->Press();
    EXPECT_EQ(first, 0) << "closing with Show(false) answers nothing";
    EXPECT_EQ(second, 1);
}

TEST(ShowFPSTest, MeasuresFramesOverRealTimeOncePastTheInterval) {
    ShowFPS fps;
    fps.f_LastInterval = 10;
    // The 29 calls end at 10 + 0.5 * 28 / 29, about 10.483, just short of the half second, so none
    // of them may measure. The time is passed in, which keeps the test off the real clock.
    for (int i = 0; i < 29; ++i) EXPECT_FALSE(fps.CountFrame(10 + 0.5 * i / 29)) << i;
    // The frame that passes 0.5 s measures: 30 frames over 0.6 s.
    EXPECT_TRUE(fps.CountFrame(10.6));
    EXPECT_FLOAT_EQ(fps.f_Fps, 50);
    // The count restarts and the interval begins at the measuring frame, so the next reading does
    // not include these 30 frames.
    EXPECT_EQ(fps.i_Frames, 0);
    EXPECT_FLOAT_EQ(fps.f_LastInterval, 10.6f);
    EXPECT_EQ(ShowFPS::Label(fps.f_Fps), "FPS:50.00");
    EXPECT_EQ(ShowFPS::Label(59.996f), "FPS:60.00");
}

TEST(ScaleParticlesTest, RecordsSizesRelativeToTheAuthoredCanvasScale) {
    constexpr float kAuthored = ScaleParticles::kAuthoredScale;
    struct Case {
        float size, canvasScale, expected;
    };
    // The size is multiplied by the authored scale over the canvas scale: half the scale turns 20
    // into 40, and four times the scale turns it into 5. A scale of 0 cannot be divided by and
    // leaves the size as it was.
    for (const Case c :
         {Case{20, kAuthored, 20}, Case{20, kAuthored / 2, 40}, Case{20, kAuthored * 4, 5}, Case{20, 0, 20}}) {
        SCOPED_TRACE(c.canvasScale);
        EXPECT_FLOAT_EQ(ScaleParticles::RecordedSize(c.size, c.canvasScale), c.expected);
    }
}

TEST(ScaleParticlesTest, ReadsEveryEffectUnderItAgainstItsCanvas) {
    engine::Application app;
    engine::GameObject* canvas = engine::GameObject::CreateRect("Canvas");
    canvas->AddComponent<engine::Canvas>();
    // Twice the authored scale, so each recorded size comes out as half of the effect's own.
    canvas->transform()->SetLocalScale({ScaleParticles::kAuthoredScale * 2, ScaleParticles::kAuthoredScale * 2, 1});
    engine::GameObject* holder = engine::GameObject::CreateRect("Effects", canvas);
    holder->SetActive(false);  // created inactive: Awake runs on activation
    auto* scaler = holder->AddComponent<ScaleParticles>();
    for (float size : {12.0f, 30.0f}) {
        engine::GameObject* o = engine::GameObject::CreateRect("Effect", holder);
        // The two ends of the range differ on purpose: 12 and 30 are recorded as 6 and 15, which
        // shows that the upper end is the one read.
        o->AddComponent<engine::ParticleSystem>()->settings().size = {size / 2, size};
    }
    // An inactive effect with untouched settings. It still gets an entry, the 10 at the end of the
    // list, so inactive children are read as well.
    engine::GameObject::CreateRect("Off", holder)
        ->AddComponent<engine::ParticleSystem>()
        ->gameObject()
        ->SetActive(false);
    holder->SetActive(true);
    EXPECT_EQ(scaler->uiRoot.get(), canvas);
    EXPECT_EQ(scaler->initialSizes, (std::vector<float>{6, 15, 10}));
}

TEST(UIAgeGroupTest, WritesTheSliderValueCutToAWholeNumber) {
    engine::Application app;
    engine::GameObject* o = engine::GameObject::CreateRect("Age");
    auto* text = o->AddComponent<engine::Text>();
    auto* age = o->AddComponent<UIAgeGroup>();
    age->ageText = engine::Ref<engine::Text>(text);
    struct Case {
        std::optional<float> value;
        const char* expected;
    };
    // The cut goes toward zero, so -2.7 gives -2 and not -3. With no slider, an infinite value or
    // one too large for a 32-bit int such as 3e10, the text is 0.
    for (const Case c : {Case{17.9f, "17"}, Case{18, "18"}, Case{0.4f, "0"}, Case{-2.7f, "-2"}, Case{std::nullopt, "0"},
                         Case{std::numeric_limits<float>::infinity(), "0"}, Case{3e10f, "0"}}) {
        SCOPED_TRACE(c.expected);
        // The getter from the round before would go on answering, so a case without a value has to
        // clear it.
        if (c.value)
            age->slider = [v = *c.value] { return v; };
        else
            age->slider = nullptr;
        age->chageAge();
        EXPECT_EQ(text->text(), c.expected);
    }
}

TEST(ScreenRootReferenceTest, ShortSideIs720UnlessLandscapeWouldBeTooNarrow) {
    struct Case {
        float w, h;
        bool landscape;
        float x, y;
    };
    // The screen's shape is kept throughout: 1536 x 2048 scales to 720 x 960. In landscape, 960 x
    // 720 would be only 960 wide at a height of 720, so the width becomes 1240 and the height
    // follows as 1240 * 720 / 960 = 930.
    for (const Case c :
         {Case{720, 1280, false, 720, 1280}, Case{1536, 2048, false, 720, 960}, Case{1080, 2520, false, 720, 1680},
          Case{1280, 720, true, 1280, 720}, Case{2520, 1080, true, 1680, 720}, Case{960, 720, true, 1240, 930},
          Case{2048, 1536, true, 1240, 930}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        const engine::Vector2 r = UIControl::ReferenceFor(c.w, c.h, c.landscape);
        EXPECT_NEAR(r.x, c.x, 0.01f);
        EXPECT_NEAR(r.y, c.y, 0.01f);
    }
}

}  // namespace
}  // namespace VantorGame
