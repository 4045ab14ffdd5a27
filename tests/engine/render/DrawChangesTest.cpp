// Drawing only what changed: every frame comes out as a whole redraw would make it, and a frame
// in which nothing changed draws nothing.
#include <SDL2/SDL.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "RenderFixture.h"
#include "engine/render/SdlBackend.h"
#include "engine/render/Text.h"

namespace engine::test {
namespace {

// The scene has boxes that overlap or come to overlap, and a label well apart from them. A test
// changes one thing, draws a frame and compares it, by pixels or by draw calls, with the frame
// that follows Invalidate, which is drawn whole.
class DrawChangesTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        renderer().SetFallbackClearColor(Color::Black());
        canvas = Overlay();
        under = Box(canvas, "under", -100, 0, 300, 400, {0.2f, 0.6f, 0.3f, 1});
        moving = Box(canvas, "moving", 0, 100, 120, 160, {0.9f, 0.9f, 0.8f, 1});
        // The alpha of 0.7 makes errors visible: if the area under this box were not repainted
        // first, the box would blend over its own earlier picture and come out denser.
        turned = Box(canvas, "turned", 150, -200, 100, 140, {0.8f, 0.1f, 0.1f, 0.7f});
        GameObject* o = GameObject::CreateRect("label", canvas);
        RT(o)->SetSizeDelta({300, 60});
        RT(o)->SetAnchoredPosition({0, 500});
        label = o->AddComponent<Text>();
        label->SetFontSize(40);
        label->SetText("00:00");
    }
    // Reads the whole window at four bytes a pixel, hence the row length of width times 4.
    std::vector<uint32_t> Pixels() {
        std::vector<uint32_t> px(static_cast<size_t>(window().width() * window().height()));
        SDL_RenderReadPixels(SdlBackend::renderer(), nullptr, SdlBackend::kFormat, px.data(), window().width() * 4);
        return px;
    }

    GameObject* canvas = nullptr;
    GameObject* under = nullptr;
    GameObject* moving = nullptr;
    GameObject* turned = nullptr;
    Text* label = nullptr;
};

TEST_F(DrawChangesTest, EachChangeDrawsWhatAWholeRedrawWould) {
    renderer().SetDrawOnlyChanges(true);
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    // The changes add up: each case starts from the scene the previous one left, so their order
    // matters. The turned box, for one, is already rotated by 25 degrees when it moves, and
    // "under" can come back only because the case before hid it.
    const Case cases[] = {
        {"a box moves over another",
         [&] {
             RT(moving)->SetAnchoredPosition({-60, 40});
         }},
        {"a box is tinted",
         [&] {
             moving->GetComponent<Image>()->SetColor({0.1f, 0.2f, 0.9f, 1});
         }},
        {"a see-through box turns", [&] { turned->transform()->SetLocalRotation(25); }},
        {"a turned box moves",
         [&] {
             RT(turned)->SetAnchoredPosition({80, -150});
         }},
        {"a box is scaled up",
         [&] {
             moving->transform()->SetLocalScale({1.4f, 1.4f, 1});
         }},
        {"a text changes", [&] { label->SetText("01:07"); }},
        {"a box goes to the back", [&] { moving->SetAsFirstSibling(); }},
        {"a box is hidden", [&] { under->SetActive(false); }},
        {"a box comes back", [&] { under->SetActive(true); }},
    };
    // Gives the first case a finished frame to differ from.
    DrawFrame();
    for (const Case& c : cases) {
        c.change();
        DrawFrame();
        ASSERT_TRUE(renderer().drawnLastFrame()) << c.what;
        const std::vector<uint32_t> partial = Pixels();
        // Without this the next frame would see no change and draw nothing, and the partial
        // picture would be compared with itself.
        renderer().Invalidate();
        DrawFrame();
        // The match is exact, with no tolerance for colour.
        EXPECT_TRUE(partial == Pixels()) << c.what;
    }
}

TEST_F(DrawChangesTest, AFrameWithNoChangeDrawsNothingAndAChangeDrawsOnlyItsArea) {
    renderer().SetDrawOnlyChanges(true);
    DrawFrame();
    EXPECT_TRUE(renderer().drawnLastFrame());  // the first frame is drawn whole
    DrawFrame();
    EXPECT_FALSE(renderer().drawnLastFrame());
    EXPECT_EQ(renderer().lastFrame().drawCalls, 0);

    // The box spans y 20 to 180 before and 30 to 190 after. The label (470 to 530) and the turned
    // box (-270 to -130) lie outside both, while "under" is crossed and must be repainted.
    RT(moving)->SetAnchoredPosition({0, 110});
    DrawFrame();
    EXPECT_TRUE(renderer().drawnLastFrame());
    // Kept now because the next DrawFrame replaces the frame's figures.
    const int partialCalls = renderer().lastFrame().drawCalls;
    renderer().Invalidate();
    DrawFrame();
    EXPECT_LT(partialCalls, renderer().lastFrame().drawCalls);  // the label and the turned box were left alone
}

}  // namespace
}  // namespace engine::test
