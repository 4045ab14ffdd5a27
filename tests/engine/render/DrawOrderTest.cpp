// What is drawn over what: sibling order, canvas order and space, activity, opacity and clipping.
#include "RenderFixture.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/RectMask.h"

namespace engine::test {
namespace {

const Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1}, kGreen{0, 1, 0, 1}, kBlack = Color::Black();

class DrawOrderTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        renderer().SetFallbackClearColor(kBlack);
    }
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

TEST_F(DrawOrderTest, CanvasesDrawBySpaceThenSortingOrder) {
    GameObject* camObj = GameObject::Create("Camera");
    camObj->AddComponent<Camera>()->SetBackgroundColor(kBlack);
    GameObject* top = Overlay("top", 5);
    GameObject* low = Overlay("low", 1);  // made later, ordered lower
    Box(top, "t", 0, 0, 100, 100, kRed);
    Box(low, "l", 0, 0, 200, 200, kBlue);
    GameObject* world = Overlay("world", 100);
    world->GetComponent<Canvas>()->SetRenderMode(Canvas::RenderMode::ScreenSpaceCamera);
    Box(world, "w", 0, 0, 300, 300, kGreen);
    DrawFrame();
    EXPECT_TRUE(Near(Centre(), kRed));
    EXPECT_TRUE(Near(Pixel(360 + 75, 640), kBlue));
    EXPECT_TRUE(Near(Pixel(360 + 125, 640), kGreen));  // world content is under every overlay
}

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

TEST_F(DrawOrderTest, GroupAlphaMultipliesDownTheTree) {
    struct Case { float outer, inner; bool ignoreParent; float expectedBlue; };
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
        EXPECT_NEAR(Centre().b, k.expectedBlue, 0.02f) << k.outer << " " << k.inner;
    }
}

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
