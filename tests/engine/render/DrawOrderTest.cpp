// What is drawn over what: sibling order, canvas order and space, activity, opacity and clipping.
#include "RenderFixture.h"
#include "engine/anim/AlphaTarget.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/RectMask.h"
#include "engine/render/Texture.h"

namespace engine::test {
namespace {

// The black clear colour makes black mean "nothing was drawn here", and makes a colour channel
// over the background equal to the opacity it was drawn with.
class DrawOrderTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        renderer().SetFallbackClearColor(kBlack);
    }
    // Canvas position (0, 0) lands on this pixel. Canvas y grows upwards and pixel y downwards, so
    // a box at y -300 is found at 640 + 300.
    Color Centre() { return Pixel(360, 640); }
};

TEST_F(DrawOrderTest, LaterSiblingsDrawOnTop) {
    GameObject* c = Overlay();
    GameObject* a = Box(c, "a", 0, 0, 100, 100, kRed);
    Box(c, "b", 0, 0, 100, 100, kBlue);
    DrawFrame();
    EXPECT_TRUE(Near(Centre(), kBlue));
    a->SetAsLastSibling();
    DrawFrame();
    EXPECT_TRUE(Near(Centre(), kRed));
}

// The boxes are concentric with half-widths 50, 100 and 150, so each lower one shows as a ring: 75
// pixels from the centre is past red but inside blue, and 125 is past blue but inside green.
TEST_F(DrawOrderTest, CanvasesDrawBySpaceThenSortingOrder) {
    GameObject* camObj = GameObject::Create("Camera");
    camObj->AddComponent<Camera>()->SetBackgroundColor(kBlack);
    GameObject* top = Overlay("top", 5);
    GameObject* low = Overlay("low", 1);  // made later, ordered lower
    Box(top, "t", 0, 0, 100, 100, kRed);
    Box(low, "l", 0, 0, 200, 200, kBlue);
    // Its order of 100 is the highest of the three, yet it must end up lowest: the render mode is
    // compared before the sorting order.
    GameObject* world = Overlay("world", 100);
    world->GetComponent<Canvas>()->SetRenderMode(Canvas::RenderMode::ScreenSpaceCamera);
    Box(world, "w", 0, 0, 300, 300, kGreen);
    DrawFrame();
    EXPECT_TRUE(Near(Centre(), kRed));
    EXPECT_TRUE(Near(Pixel(360 + 75, 640), kBlue));
    EXPECT_TRUE(Near(Pixel(360 + 125, 640), kGreen));  // world content is under every overlay
}

// Both later boxes would cover the red one. One is left out because its own Image is disabled
// though the object is active, the other because its parent is inactive.
TEST_F(DrawOrderTest, InactiveObjectsAndDisabledGraphicsAreSkipped) {
    GameObject* c = Overlay();
    Box(c, "under", 0, 0, 100, 100, kRed);
    GameObject* hidden = Box(c, "hidden", 0, 0, 100, 100, kBlue);
    GameObject* parent = GameObject::CreateRect("parent", c);
    Box(parent, "child", 0, 0, 100, 100, kGreen);
    hidden->GetComponent<Image>()->SetEnabled(false);
    parent->SetActive(false);
    DrawFrame();
    EXPECT_TRUE(Near(Centre(), kRed));
}

// The expected value is the product of both alphas, such as 0.5 × 0.5 = 0.25, unless the inner
// group ignores its parents: then the outer 0.5 drops out and 1 remains. One tree serves every
// row, so each row sets all three values again.
TEST_F(DrawOrderTest, GroupAlphaMultipliesDownTheTree) {
    struct Case {
        float outer, inner;
        bool ignoreParent;
        float expectedBlue;
    };
    GameObject* c = Overlay();
    GameObject* outer = GameObject::CreateRect("outer", c);
    auto* og = outer->AddComponent<CanvasGroup>();
    GameObject* inner = GameObject::CreateRect("inner", outer);
    auto* ig = inner->AddComponent<CanvasGroup>();
    Box(inner, "blue", 0, 0, 100, 100, kBlue);
    for (const Case& k : {Case{1, 1, false, 1}, Case{0.5f, 1, false, 0.5f}, Case{0.5f, 0.5f, false, 0.25f},
                          Case{0.5f, 1, true, 1}, Case{0, 1, false, 0}}) {
        og->SetAlpha(k.outer);
        ig->SetAlpha(k.inner);
        ig->SetIgnoreParentGroups(k.ignoreParent);
        DrawFrame();
        // The tolerance covers rounding to 8-bit colour, where 0.5 becomes 127 or 128 of 255.
        EXPECT_NEAR(Centre().b, k.expectedBlue, 0.02f) << k.outer << " " << k.inner;
    }
}

TEST_F(DrawOrderTest, ClipsAndFadesFindTheOpacityAsAnAlphaTarget) {
    GameObject* c = Overlay();
    GameObject* box = Box(c, "blue", 0, 0, 100, 100, kBlue);
    AlphaTarget* own = box->GetComponent<AlphaTarget>();
    // Looking up the AlphaTarget type must return the Image component itself, not a separate
    // object.
    ASSERT_EQ(own, box->GetComponent<Image>());
    own->SetAlpha(0.5f);
    DrawFrame();
    EXPECT_NEAR(Centre().b, 0.5f, 0.02f);
    GameObject* group = GameObject::CreateRect("group", c);
    group->AddComponent<CanvasGroup>();
    box->SetParent(group, false);
    // The same lookup now finds the CanvasGroup. The box keeps its own 0.5, so the two multiply to
    // 0.25.
    group->GetComponent<AlphaTarget>()->SetAlpha(0.5f);
    DrawFrame();
    EXPECT_NEAR(Centre().b, 0.25f, 0.02f);
}

// The content reaches 200 units from the centre but the mask only 50, so a point 45 away is red
// and one 60 away is bare background.
TEST_F(DrawOrderTest, RectMaskClipsItsBranch) {
    GameObject* c = Overlay();
    GameObject* view = GameObject::CreateRect("view", c);
    RT(view)->SetSizeDelta({100, 100});
    view->AddComponent<RectMask>();
    Box(view, "content", 0, 0, 400, 400, kRed);
    Box(c, "after", 0, -300, 50, 50, kBlue);  // a sibling after the mask is not clipped
    DrawFrame();
    EXPECT_TRUE(Near(Centre(), kRed));
    EXPECT_TRUE(Near(Pixel(360 + 45, 640), kRed));
    EXPECT_TRUE(Near(Pixel(360 + 60, 640), kBlack));
    EXPECT_TRUE(Near(Pixel(360, 640 + 300), kBlue));
}

// The popup comes before "later" among the siblings, so only its own sorting order can lift it on
// top.
TEST_F(DrawOrderTest, NestedCanvasWithItsOwnSortingDrawsAboveLaterContent) {
    GameObject* c = Overlay("main", 0);
    GameObject* popup = GameObject::CreateRect("popup", c);
    auto* pc = popup->AddComponent<Canvas>();
    pc->SetOverrideSorting(true);
    pc->SetSortingOrder(10);
    Box(popup, "p", 0, 0, 100, 100, kRed);
    Box(c, "later", 0, 0, 100, 100, kBlue);
    DrawFrame();
    EXPECT_TRUE(Near(Centre(), kRed));
    pc->SetOverrideSorting(false);  // then it is part of its parent's tree, drawn before "later"
    DrawFrame();
    EXPECT_TRUE(Near(Centre(), kBlue));
}

}  // namespace
}  // namespace engine::test

namespace engine::test {
namespace {

// Drawing skips what later opaque pictures hide; it must never skip what shows.
class HiddenPartsTest : public DrawOrderTest {};

// Each box over the red one is a case where hiding too much would show. The glass gives half red
// and half blue. The green box would span x 400 to 520 unclipped, so treating it as opaque there
// would leave a hole at 500 instead of red. The faded white box mixes with red to (1, 0.5, 0.5).
TEST_F(HiddenPartsTest, OnlyOpaquePicturesOnTopHideWhatIsUnder) {
    GameObject* c = Overlay();
    Box(c, "red", 0, 0, 300, 300, kRed);
    Box(c, "glass", -100, 0, 60, 60, {0, 0, 1, 0.5f});  // translucent over red
    GameObject* view = GameObject::CreateRect("view", c);
    RT(view)->SetSizeDelta({40, 40});
    RT(view)->SetAnchoredPosition({100, 0});
    view->AddComponent<RectMask>();
    Box(view, "clipped", 0, 0, 120, 120, kGreen);  // opaque, but only its clipped part shows
    GameObject* faded = Box(c, "faded", 0, 100, 60, 60, Color::White());
    faded->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    // A picture with a see-through corner: only its opaque part may hide the red.
    std::vector<uint8_t> px(16 * 16 * 4, 255);
    // The first four bytes are one RGBA pixel.
    for (int i = 0; i < 4; ++i) px[static_cast<size_t>(i)] = 0;  // the top-left pixel is clear
    // At 16 by 16 each texture pixel covers one screen pixel, from (352, 732), which is the clear
    // one and must show red.
    GameObject* card = Box(c, "card", 0, -100, 16, 16, Color::White());
    card->GetComponent<Image>()->SetSprite(Sprite::Create(Texture::FromPixels(16, 16, px.data())));
    DrawFrame();

    EXPECT_TRUE(Near(Pixel(260, 640), {0.5f, 0, 0.5f, 1}));
    EXPECT_TRUE(Near(Pixel(460, 640), kGreen));
    EXPECT_TRUE(Near(Pixel(460 + 40, 640), kRed));  // outside the mask the green is not drawn
    EXPECT_TRUE(Near(Pixel(360, 540), {1, 0.5f, 0.5f, 1}));
    EXPECT_TRUE(Near(Pixel(352, 732), kRed));  // the clear corner
    EXPECT_TRUE(Near(Pixel(360, 740), Color::White()));
    EXPECT_LT(renderer().lastFrame().drawCalls, 40);
}

// 24 cards lie exactly on each other, spanning y 573 to 707. The last one sits 10 higher, from 563
// to 697, so a strip 10 pixels tall stays visible below it; the pixel at 702 tests that strip.
TEST_F(HiddenPartsTest, AStackOfCardsCostsAboutOneCard) {
    GameObject* c = Overlay();
    std::vector<uint8_t> px(96 * 134 * 4, 255);
    auto sprite = Sprite::Create(Texture::FromPixels(96, 134, px.data()));
    for (int i = 0; i < 24; ++i)
        Box(c, "card", 0, 0, 96, 134, Color::White())->GetComponent<Image>()->SetSprite(sprite);
    // The sprite is plain white, so the tint alone gives the blue.
    Box(c, "top", 0, 10, 96, 134, kBlue)->GetComponent<Image>()->SetSprite(sprite);
    DrawFrame();
    EXPECT_TRUE(Near(Pixel(360, 640), kBlue));
    EXPECT_TRUE(Near(Pixel(360, 640 + 62), Color::White()));  // the strip below the top card
    // The background, the strip of the card below the top one and the top card.
    EXPECT_LE(renderer().lastFrame().drawCalls, 6);
    // This count still includes the hidden pictures, 24 + 1, whereas drawCalls above drops with
    // what is skipped.
    EXPECT_EQ(renderer().lastFrame().draws, 25);
}

}  // namespace
}  // namespace engine::test
