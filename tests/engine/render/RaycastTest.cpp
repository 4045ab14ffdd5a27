// What the pointer hits: topmost first, through what lets it pass, clipped by masks.
#include "RenderFixture.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/RectMask.h"

namespace engine::test {
namespace {

// Asks the renderer what lies under a screen point and compares the names it returns, in order,
// with the expected stack. HitNames keeps the order of RaycastAll, with the topmost hit first, so
// a wrong order fails just as a missing hit does. None of these tests runs a frame first, so the
// answers must follow from the objects as they stand at the time of the call.
class RaycastTest : public RenderFixture {
protected:
    std::vector<std::string> HitNames(Vector2 p) {
        std::vector<std::string> names;
        for (const auto& h : renderer().RaycastAll(p)) names.push_back(h.graphic->gameObject()->name());
        return names;
    }
};

using Names = std::vector<std::string>;

TEST_F(RaycastTest, HitsComeTopmostFirstAcrossCanvases) {
    GameObject* cam = GameObject::Create("cam");
    cam->AddComponent<Camera>()->SetOrthographicSize(1);
    // Order 50 is higher than the interface's 0, yet the card must come last, since overlays lie
    // in front of camera canvases just as they do in drawing.
    GameObject* table = Overlay("table", 50);
    table->GetComponent<Canvas>()->SetRenderMode(Canvas::RenderMode::ScreenSpaceCamera);
    Box(table, "card", 0, 0, 100, 100, Color::White());
    GameObject* ui = Overlay("ui", 0);
    Box(ui, "back", 0, 0, 300, 300, Color::White());
    Box(ui, "front", 0, 0, 50, 50, Color::White());
    EXPECT_EQ(HitNames({360, 640}), (Names{"front", "back", "card"}));
    // 40 from the centre is past the front box's half width of 25 but within the card's 50.
    EXPECT_EQ(HitNames({360 + 40, 640}), (Names{"back", "card"}));
    EXPECT_EQ(HitNames({10, 10}), Names{});
    auto hits = renderer().RaycastAll({360, 640});
    // Each hit carries the camera its canvas is seen through, and an overlay hit has none.
    EXPECT_EQ(hits.back().camera, cam->GetComponent<Camera>());
    EXPECT_EQ(hits.front().camera, nullptr);
}

TEST_F(RaycastTest, PassThroughRules) {
    GameObject* c = Overlay();
    Box(c, "under", 0, 0, 200, 200, Color::White());
    GameObject* glass = Box(c, "glass", 0, 0, 200, 200, Color::White());
    GameObject* group = GameObject::CreateRect("group", c);
    Box(group, "grouped", 0, 0, 200, 200, Color::White());
    GameObject* gone = Box(c, "gone", 0, 0, 200, 200, Color::White());
    GameObject* clear = Box(c, "clear", 0, 0, 200, 200, Color::Clear());  // invisible still blocks

    // All the boxes share one rectangle, and three of them drop out for different reasons: the
    // graphic's own flag, a group above it, and an inactive object. The clear box stays, because
    // transparency alone does not let the pointer through.
    glass->GetComponent<Image>()->SetRaycastTarget(false);
    group->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    gone->SetActive(false);
    EXPECT_EQ(HitNames({360, 640}), (Names{"clear", "under"}));
    // Disabling the graphic does remove it, which uncovers the box below.
    clear->GetComponent<Image>()->SetEnabled(false);
    EXPECT_EQ(HitNames({360, 640}), (Names{"under"}));
}

TEST_F(RaycastTest, MasksClipHitsToTheirRectangle) {
    GameObject* c = Overlay();
    GameObject* view = GameObject::CreateRect("view", c);
    RT(view)->SetSizeDelta({100, 100});
    view->AddComponent<RectMask>();
    Box(view, "content", 0, 0, 400, 400, Color::White());
    EXPECT_EQ(HitNames({360 + 40, 640}), (Names{"content"}));
    // 80 from the centre is still inside the content, which reaches 200, but outside the mask,
    // which ends at 50.
    EXPECT_EQ(HitNames({360 + 80, 640}), Names{});
}

TEST_F(RaycastTest, RotatedRectanglesAreHitByTheirShape) {
    GameObject* c = Overlay();
    GameObject* bar = Box(c, "bar", 0, 0, 200, 20, Color::White());
    // The bar now covers x 350 to 370 and y 540 to 740. Tested by its unturned rectangle, both
    // results below would be reversed.
    bar->transform()->SetLocalRotation(90);  // now tall and thin
    EXPECT_EQ(HitNames({360, 640 - 90}), (Names{"bar"}));
    EXPECT_EQ(HitNames({360 + 90, 640}), Names{});
}

}  // namespace
}  // namespace engine::test
