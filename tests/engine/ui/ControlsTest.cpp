// Buttons and toggles: clicks, interactable switches, the looks of their states, groups.
#include "UiFixture.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace engine::test {
namespace {

// Drives buttons and toggles with simulated touches and direct calls, then checks their clicks,
// tints, sprites and on/off state. The tests place controls on the fixture's canvas, so input is
// given in screen pixels and reaches a control when a frame runs. Button tests share a click
// counter fed by a listener, while toggle tests read the state back from the toggle, its mark or
// its group. The small sprites made here differ in shade, but the tests tell them apart by
// pointer.
std::shared_ptr<Sprite> Dot(uint8_t shade) {
    const uint8_t px[4] = {shade, shade, shade, 255};
    return Sprite::Create(Texture::FromPixels(1, 1, px));
}

class ControlsTest : public UiFixture {
protected:
    Button* MakeButton(float x, float y) {
        GameObject* o = Box(canvas, "button", x, y, 200, 80);
        auto* b = o->AddComponent<Button>();
        // The listener writes to the fixture's own counter, so several buttons made in one test
        // would add to the same total. GoogleTest builds a new fixture for each test, which is why
        // counting starts from 0 there.
        b->onClick().AddListener([this] { ++clicks; });
        return b;
    }
    int clicks = 0;
};

TEST_F(ControlsTest, ButtonClicksOnlyWhenInteractable) {
    Button* b = MakeButton(360, 640);
    Tap(360, 640);
    EXPECT_EQ(clicks, 1);
    b->SetInteractable(false);
    Tap(360, 640);
    EXPECT_EQ(clicks, 1);
    b->SetInteractable(true);
    auto* group = canvas->AddComponent<CanvasGroup>();
    // The button's own switch is back on by now, so a count that stays at 1 shows the canvas's
    // group blocking its child.
    group->SetInteractable(false);
    Tap(360, 640);
    EXPECT_EQ(clicks, 1);
    group->SetInteractable(true);
    // Press clicks without a pointer. The group has to be switched on again first, as the count is
    // expected to go from 1 to 2.
    b->Press();
    EXPECT_EQ(clicks, 2);
}

TEST_F(ControlsTest, ColourTintFollowsPressAndDisable) {
    Button* b = MakeButton(360, 640);
    // With no fade the tint is complete after one frame; otherwise the checks below would read a
    // colour halfway there.
    b->colors().fadeDuration = 0;
    b->colors().pressed = {0.5f, 0.5f, 0.5f, 1};
    b->colors().disabled = {0.2f, 0.2f, 0.2f, 0.5f};
    auto* image = b->gameObject()->GetComponent<Image>();
    Frame();
    EXPECT_EQ(image->crossFadeColor(), Color::White());
    // Down and up go into separate frames so that the pressed look can be read in between. Tap
    // would push both before a single frame.
    events().PushPointerDown(360, 640);
    Frame();
    EXPECT_EQ(image->crossFadeColor(), (Color{0.5f, 0.5f, 0.5f, 1}));
    events().PushPointerUp(360, 640);
    Frame();
    EXPECT_EQ(image->crossFadeColor(), Color::White());
    b->SetInteractable(false);
    Frame();
    EXPECT_EQ(image->crossFadeColor(), (Color{0.2f, 0.2f, 0.2f, 0.5f}));
    EXPECT_EQ(image->color(), Color::White());  // the authored colour is left alone

    b->colors().fadeDuration = 0.1f;  // a fade takes its time
    b->SetInteractable(true);
    // Half of the 0.1 s fade: red goes from 0.2 towards 1, so 0.2 + 0.8 * 0.5 = 0.6. The next step
    // brings the total to 0.11 s, past the end, so the colour is then exactly white.
    app.Frame(0.05f);
    EXPECT_NEAR(image->crossFadeColor().r, 0.6f, 0.02f);
    app.Frame(0.06f);
    EXPECT_EQ(image->crossFadeColor(), Color::White());
}

TEST_F(ControlsTest, SpriteSwapShowsThePressedSpriteAndPutsTheNormalOneBack) {
    Button* b = MakeButton(360, 640);
    auto* image = b->gameObject()->GetComponent<Image>();
    const auto normal = Dot(200), pressed = Dot(100), disabled = Dot(50);
    image->SetSprite(normal);
    b->SetTransition(Selectable::Transition::SpriteSwap);
    b->SetPressedSprite(pressed);
    b->SetDisabledSprite(disabled);
    events().PushPointerDown(360, 640);
    Frame();
    EXPECT_EQ(image->sprite(), pressed);
    events().PushPointerUp(360, 640);
    Frame();
    EXPECT_EQ(image->sprite(), normal);
    b->SetInteractable(false);
    Frame();
    EXPECT_EQ(image->sprite(), disabled);
}

TEST_F(ControlsTest, ToggleFlipsAndShowsItsCheckmark) {
    GameObject* o = Box(canvas, "toggle", 360, 640, 80, 80);
    auto* t = o->AddComponent<Toggle>();
    auto* mark = Box(o, "mark", 0, 0, 40, 40)->GetComponent<Image>();
    t->SetGraphic(mark);
    std::vector<bool> changes;
    t->onValueChanged().AddListener([&](bool on) { changes.push_back(on); });
    // No frame has run yet: setting the graphic already hides the mark of a toggle that is off.
    EXPECT_EQ(mark->crossFadeAlpha(), 0);
    Tap(360, 640);  // the tap lands on the checkmark and bubbles to the toggle
    EXPECT_TRUE(t->isOn());
    EXPECT_EQ(mark->crossFadeAlpha(), 1);
    Tap(360, 640);
    EXPECT_FALSE(t->isOn());
    // Turns the toggle on and shows the mark, but adds no third entry to the changes.
    t->SetIsOnWithoutNotify(true);
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    EXPECT_EQ(mark->crossFadeAlpha(), 1);

    // A mark of several pictures (a switch's plate and knob) fades its children through its group.
    auto* group = mark->gameObject()->AddComponent<CanvasGroup>();
    Box(mark->gameObject(), "knob", 10, 0, 16, 16);
    t->SetIsOnWithoutNotify(false);
    EXPECT_EQ(group->alpha(), 0);
    t->SetIsOnWithoutNotify(true);
    EXPECT_EQ(group->alpha(), 1);
}

TEST_F(ControlsTest, GroupKeepsOneToggleOn) {
    GameObject* g = GameObject::CreateRect("group", canvas);
    auto* group = g->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    for (int i = 0; i < 3; ++i) {
        // Centres lie at x = 100, 300 and 500, so a tap at (300, 100) hits toggles[1]. The toggles
        // are children of the canvas, not of the group's object, and therefore outlive it when it
        // is destroyed below.
        auto* t = Box(canvas, "t" + std::to_string(i), 100 + 200.0f * static_cast<float>(i), 100, 80, 80)
                      ->AddComponent<Toggle>();
        t->SetGroup(group);
        toggles.push_back(t);
    }
    Frame();  // the group's first frame turns the first one on
    EXPECT_TRUE(toggles[0]->isOn());
    Tap(300, 100);
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_TRUE(toggles[1]->isOn());
    Tap(300, 100);  // the one on stays on
    EXPECT_TRUE(toggles[1]->isOn());
    EXPECT_EQ(group->ActiveToggles(), std::vector<Toggle*>{toggles[1]});

    group->SetAllowSwitchOff(true);
    Tap(300, 100);
    EXPECT_FALSE(group->AnyTogglesOn());
    // Setters obey the group as taps do: turning on toggles[0] turns toggles[2] off again.
    toggles[2]->SetIsOn(true);
    toggles[0]->SetIsOn(true);
    EXPECT_EQ(group->ActiveToggles(), std::vector<Toggle*>{toggles[0]});

    // The group drops a destroyed member at once, going from 3 to 2. The pointer in toggles[0]
    // dangles from here on and must not be used.
    GameObject::DestroyImmediate(toggles[0]->gameObject());
    EXPECT_EQ(group->toggles().size(), 2u);
    GameObject::DestroyImmediate(g);
    EXPECT_EQ(toggles[1]->group(), nullptr);
    Tap(300, 100);  // still works without its group
    // The toggle was off since the tap that emptied the group, so this tap turns it on.
    EXPECT_TRUE(toggles[1]->isOn());
}

}  // namespace
}  // namespace engine::test
