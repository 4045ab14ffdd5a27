// Scale factors, canvas placement and the screen, world and layout conversions.
#include <cmath>

#include "RenderFixture.h"
#include "engine/core/Screen.h"

namespace engine::test {
namespace {

// Works out how screen pixels, layout units and world units turn into one another, and checks each
// conversion against numbers done by hand. The scaler is tested alone as plain arithmetic, then on
// a canvas in a headless window that starts at 720 × 1280. Tests that depend on layout run
// DrawFrame before they read sizes or positions, while the pure camera test needs no frame. Screen
// and top-left layout y grow downwards, but anchored and world y grow upwards, so signs flip
// between the two groups.
void ExpectNear(Vector2 a, Vector2 b, float tol = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
}

struct ScaleCase {
    int w, h;
    CanvasScaler::MatchMode mode;
    Vector2 reference;
    float match;
    float expected;
};

// Each mode combines the width and height ratios differently. ShortSide compares the shorter
// sides, so 1080 / 720 = 1.5 whichever way the screen is turned. For 1280 × 720 against 720 × 1280
// the ratios are 1.778 and 0.5625: Expand takes the smaller, Shrink the larger. WidthOrHeight goes
// from the width ratio at 0 to the height ratio at 1. The blend is geometric: ratios 2 and 1 at
// 0.5 give √2, not 1.5.
TEST(CanvasScalerTest, ScalesByMode) {
    const ScaleCase cases[] = {
        {720, 1280, CanvasScaler::MatchMode::ShortSide, {720, 1280}, 0, 1},
        {1080, 1920, CanvasScaler::MatchMode::ShortSide, {720, 1280}, 0, 1.5f},
        {1280, 720, CanvasScaler::MatchMode::ShortSide, {720, 1280}, 0, 1},  // landscape keeps 720 units
        {1920, 1080, CanvasScaler::MatchMode::ShortSide, {1280, 720}, 0, 1.5f},
        {1280, 720, CanvasScaler::MatchMode::Expand, {720, 1280}, 0, 0.5625f},
        {1280, 720, CanvasScaler::MatchMode::Shrink, {720, 1280}, 0, 1.7778f},
        {1080, 1280, CanvasScaler::MatchMode::WidthOrHeight, {720, 1280}, 0, 1.5f},
        {1080, 1280, CanvasScaler::MatchMode::WidthOrHeight, {720, 1280}, 1, 1},
        {1440, 1280, CanvasScaler::MatchMode::WidthOrHeight, {720, 1280}, 0.5f, std::sqrt(2.0f)},
    };
    Application app;
    auto* scaler = GameObject::Create("s")->AddComponent<CanvasScaler>();
    // One scaler serves every row, so all three settings are written each time and none carries
    // over from the row before.
    for (const ScaleCase& c : cases) {
        scaler->SetMatchMode(c.mode);
        scaler->SetReferenceResolution(c.reference);
        scaler->SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(scaler->ComputeScale(c.w, c.h), c.expected, 1e-3f) << c.w << "x" << c.h;
    }
}

class CameraCanvasTest : public RenderFixture {};

TEST_F(CameraCanvasTest, OverlayCanvasSpansTheScreenInLayoutUnits) {
    GameObject* canvas = Overlay();
    struct Case {
        int w, h;
        Vector2 layout;
    };
    // The last two sizes have a scale of 1.5, so 1920 × 1080 pixels become 1280 × 720 units: the
    // short side stays at 720 and the long side follows the window.
    for (const Case& c : {Case{720, 1280, {720, 1280}}, Case{1080, 1920, {720, 1280}}, Case{1920, 1080, {1280, 720}}}) {
        window().Resize(c.w, c.h);
        // The canvas takes its new size during the frame, so the frame has to come between the
        // resize and the checks.
        DrawFrame();
        EXPECT_EQ(RT(canvas)->size(), c.layout) << c.w << "x" << c.h;
        auto* cv = canvas->GetComponent<Canvas>();
        ExpectNear(cv->TopLeftLayoutToScreen({0, 0}), {0, 0});
        ExpectNear(cv->TopLeftLayoutToScreen(c.layout), {static_cast<float>(c.w), static_cast<float>(c.h)});
        // A round trip through both directions shows that they are inverses at a point that is not
        // a corner.
        ExpectNear(cv->ScreenToTopLeftLayout(cv->TopLeftLayoutToScreen({100, 250})), {100, 250});
    }
}

// An orthographic size of 1 shows 2 world units over 1280 pixels. At 720 × 1280 a layout unit is
// one pixel, so the canvas must shrink to 2 / 1280 = 0.0015625 world units per layout unit. The
// canvas is never told which camera to use or where to stand; the checks show that it follows the
// one in the scene.
TEST_F(CameraCanvasTest, CameraCanvasMapsALayoutUnitToTheTableScale) {
    GameObject* camObj = GameObject::Create("Camera");
    camObj->transform()->SetLocalPosition({3, -2, -10});
    auto* cam = camObj->AddComponent<Camera>();
    cam->SetOrthographicSize(1);
    GameObject* table = Overlay("Table");
    table->GetComponent<Canvas>()->SetRenderMode(Canvas::RenderMode::ScreenSpaceCamera);
    GameObject* card = GameObject::CreateRect("card", table);
    RT(card)->SetAnchoredPosition({100, 0});
    DrawFrame();

    EXPECT_NEAR(table->transform()->lossyScale().x, 0.0015625f, 1e-7f);
    const Vector3 world = card->transform()->position();
    // The canvas is centred on the camera at (3, -2), so 100 layout units to the right land at 3 +
    // 0.15625.
    EXPECT_NEAR(world.x, 3 + 100 * 0.0015625f, 1e-5f);
    EXPECT_NEAR(world.y, -2, 1e-5f);
    // The route through world space and the camera must agree with the direct canvas route below:
    // 360 + 100 across, and half of 1280 down.
    ExpectNear(cam->WorldToScreenPoint(world).xy(), {460, 640});
    ExpectNear(Canvas::LocalToScreenPoint(*card->transform(), {0, 0}).value(), {460, 640});
}

TEST_F(CameraCanvasTest, CameraConvertsBothWays) {
    GameObject* camObj = GameObject::Create("Camera");
    camObj->transform()->SetLocalPosition({1, 2, -5});
    auto* cam = camObj->AddComponent<Camera>();
    cam->SetOrthographicSize(2);  // 4 world units over 1280 pixels
    EXPECT_FLOAT_EQ(cam->pixelsPerUnit(), 320);
    ExpectNear(cam->WorldToScreenPoint({1, 2, 0}).xy(), {360, 640});
    ExpectNear(cam->WorldToScreenPoint({2, 3, 0}).xy(), {680, 320});  // y up in the world, down on the screen
    // The z given here is the distance in front of the camera, so 5 from a camera at z = -5 lands
    // on the plane z = 0.
    const Vector3 back = cam->ScreenToWorldPoint({100, 900, 5});
    ExpectNear(cam->WorldToScreenPoint(back).xy(), {100, 900});
    EXPECT_NEAR(back.z, 0, 1e-5f);
    // The view is the window divided by the pixels per unit: 720 / 320 = 2.25 by 1280 / 320 = 4.
    const Rect view = cam->worldView();
    EXPECT_NEAR(view.width, 2.25f, 1e-4f);
    EXPECT_NEAR(view.height, 4, 1e-4f);
    EXPECT_EQ(Camera::main(), cam);
}

TEST_F(CameraCanvasTest, ScreenPointsReachLocalSpaceThroughRotationAndScale) {
    GameObject* canvas = Overlay();
    GameObject* box = GameObject::CreateRect("box", canvas);
    box->transform()->SetLocalRotation(90);
    box->transform()->SetLocalScale({2, 2, 1});
    // An offset of 100 upwards puts the box's local origin at screen y 640 - 100 = 540.
    RT(box)->SetAnchoredPosition({0, 100});
    DrawFrame();
    // Local +x points up the screen after the turn, two pixels per unit.
    const Vector2 screen = Canvas::LocalToScreenPoint(*box->transform(), {10, 0}).value();
    ExpectNear(screen, {360, 540 - 20});
    // Going back has to undo the offset, the turn and the scale together to recover the same local
    // point.
    ExpectNear(Canvas::ScreenToLocalPoint(*box->transform(), screen).value(), {10, 0});
}

}  // namespace
}  // namespace engine::test
