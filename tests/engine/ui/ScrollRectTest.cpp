// Scroll views: dragging the content, stopping or springing at the edges, gliding on, normalized positions.
#include "UiFixture.h"
#include "engine/render/RectMask.h"
#include "engine/ui/ScrollRect.h"

namespace engine::test {
namespace {

class ScrollRectTest : public UiFixture {
protected:
    // A 300 × 300 view at the screen's centre over a 900 × 300 strip of content, left edges aligned.
    void SetUp() override {
        GameObject* view = Box(canvas, "view", 360, 640, 300, 300);
        view->AddComponent<RectMask>();
        scroll = view->AddComponent<ScrollRect>();
        scroll->SetVertical(false);
        GameObject* c = GameObject::CreateRect("content", view);
        content = RT(c);
        content->SetAnchors({0, 0.5f}, {0, 0.5f});
        content->SetPivot({0, 0.5f});
        content->SetSizeDelta({900, 300});
        c->AddComponent<Image>();
        scroll->SetContent(content);
        scroll->onValueChanged().AddListener([this](Vector2 p) { changes.push_back(p.x); });
        Frame();
    }
    float X() const { return content->anchoredPosition().x; }
    void Settle(int frames = 120) {
        for (int i = 0; i < frames; ++i) Frame();
    }
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    std::vector<float> changes;
};

TEST_F(ScrollRectTest, DragMovesTheContentAndReportsThePosition) {
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0, 1e-4f);
    scroll->SetInertia(false);
    Drag({400, 640}, {100, 640});
    EXPECT_NEAR(X(), -300, 0.5f);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.5f, 1e-3f);
    ASSERT_FALSE(changes.empty());
    EXPECT_NEAR(changes.back(), 0.5f, 1e-3f);
    scroll->SetHorizontalNormalizedPosition(1);
    EXPECT_NEAR(X(), -600, 1e-3f);
    EXPECT_NEAR(scroll->normalizedPosition().x, 1, 1e-4f);
}

TEST_F(ScrollRectTest, ClampedStopsAtTheEdge) {
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    Drag({300, 640}, {500, 640});  // pulling the left edge inwards
    EXPECT_NEAR(X(), 0, 1e-3f);
    Drag({500, 640}, {100, 640}, 8);  // a flick: it glides on to the far edge and stops there
    float furthest = X();
    for (int i = 0; i < 120; ++i) {
        Frame();
        furthest = std::min(furthest, X());
    }
    EXPECT_NEAR(furthest, -600, 1e-3f);
    EXPECT_NEAR(X(), -600, 1e-3f);
    EXPECT_EQ(scroll->velocity().x, 0);
}

TEST_F(ScrollRectTest, ElasticGivesWayPastTheEdgeAndSpringsBack) {
    events().PushPointerDown(300, 640);
    Frame();
    for (float x = 320; x <= 500; x += 20) {
        events().PushPointerMove(x, 640);
        Frame();
    }
    const float stretched = X();
    EXPECT_GT(stretched, 10);
    EXPECT_LT(stretched, 200);  // less than the 200 the pointer moved
    events().PushPointerUp(500, 640);
    Frame();
    Settle(60);  // elasticity 0.1 s: back well within a second
    EXPECT_NEAR(X(), 0, 0.5f);
}

TEST_F(ScrollRectTest, InertiaGlidesOnAndSlowsDown) {
    Drag({500, 640}, {400, 640}, 5);  // a quick flick to the left
    const float released = X();
    Frame();
    const float v1 = scroll->velocity().x;
    EXPECT_LT(v1, 0);
    EXPECT_LT(X(), released);
    Settle(30);
    EXPECT_GT(scroll->velocity().x, v1);  // slower
    Settle(600);
    EXPECT_EQ(scroll->velocity().x, 0);
    scroll->SetVelocity({-500, 0});
    events().PushPointerDown(360, 640);  // a touch stops the glide
    Frame();
    EXPECT_EQ(scroll->velocity().x, 0);
}

}  // namespace
}  // namespace engine::test
