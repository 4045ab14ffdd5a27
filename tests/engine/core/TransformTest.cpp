// Parent-space offsets, world positions and the anchored layout of interface rectangles.
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

// The tolerance absorbs the float rounding that rotation and scaling bring in, where an exact
// comparison could fail.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

class TransformTest : public ::testing::Test {
protected:
    Application app;
};

TEST_F(TransformTest, ChildPositionsComposeThroughScaleAndRotation) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetLocalPosition({10, 20, 1});
    parent->transform()->SetLocalScale({2, 2, 1});
    parent->transform()->SetLocalRotation(90);
    GameObject* child = GameObject::Create("child", parent);
    child->transform()->SetLocalPosition({1, 0, 2});
    // The offset is scaled, then rotated, then moved: (1, 0) becomes (2, 0), then (0, 2), then
    // (10, 22). Depth is 2 * 1 + 1 = 3.
    ExpectNear(child->transform()->position(), {10, 22, 3});

    child->transform()->SetPosition({0, 0, 0});
    ExpectNear(child->transform()->position(), {0, 0, 0});
    // The same steps backwards: taking off the parent's position leaves (0, 2, 2), turning back
    // gives (2, 0, 2) and dividing by the scale gives (1, 0, 2).
    ExpectNear(parent->transform()->InverseTransformPoint({10, 22, 3}), {1, 0, 2});
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPlaceWhenAsked) {
    GameObject* a = GameObject::Create("a");
    a->transform()->SetLocalPosition({5, 5, 0});
    a->transform()->SetLocalScale({0.5f, 0.5f, 1});
    GameObject* b = GameObject::Create("b");
    b->transform()->SetLocalPosition({1, 2, 0});

    // Keeping the world place means new local values: (1 - 5) / 0.5 = -8 and (2 - 5) / 0.5 = -6,
    // with a local scale of 2 to cancel the parent's 0.5.
    b->SetParent(a, true);
    ExpectNear(b->transform()->position(), {1, 2, 0});
    ExpectNear(b->transform()->lossyScale(), {1, 1, 1});

    b->SetParent(nullptr, false);
    // Without a parent, local and world positions are the same thing, whichever values were kept.
    ExpectNear(b->transform()->localPosition(), b->transform()->position());
}

TEST_F(TransformTest, SiblingOrderCanBeChanged) {
    GameObject* p = GameObject::Create("p");
    GameObject* x = GameObject::Create("x", p);
    GameObject* y = GameObject::Create("y", p);
    GameObject* z = GameObject::Create("z", p);
    // The order goes from x, y, z to z, x, y, and after the next move to z, y, x, which leaves y
    // in the middle.
    z->SetAsFirstSibling();
    EXPECT_EQ(p->child(0), z);
    x->SetAsLastSibling();
    EXPECT_EQ(p->child(2), x);
    EXPECT_EQ(y->siblingIndex(), 1);
}

TEST_F(TransformTest, AnchoredRectanglesFollowTheirParent) {
    GameObject* root = GameObject::CreateRect("canvas");
    auto* rootRect = static_cast<RectTransform*>(root->transform());
    rootRect->SetSizeDelta({720, 1280});

    GameObject* bar = GameObject::CreateRect("bar", root);
    auto* barRect = static_cast<RectTransform*>(bar->transform());
    barRect->SetAnchors({0, 1}, {1, 1});  // stretched along the top edge
    barRect->SetPivot({0.5f, 1});
    barRect->SetSizeDelta({0, 100});
    barRect->SetAnchoredPosition({0, -10});
    // Size is the anchors' span of the parent plus the size delta: the full 720 plus 0 across, and
    // no span plus 100 in height.
    EXPECT_EQ(barRect->size(), Vector2(720, 100));
    // The parent's top edge lies 640 above its centre, and the anchored offset of -10 puts the
    // bar's top pivot at 630. With a height of 720 below, it is 360 - 10 = 350.
    ExpectNear(barRect->localPosition(), {0, 630, 0});

    rootRect->SetSizeDelta({1280, 720});  // the anchored position holds, the place follows
    EXPECT_EQ(barRect->size(), Vector2(1280, 100));
    ExpectNear(barRect->localPosition(), {0, 350, 0});

    barRect->SetLocalPosition({0, 300, 0});
    // Setting the local position works the anchored one out backwards: 300 - 360 = -60.
    EXPECT_EQ(barRect->anchoredPosition(), Vector2(0, -60));
    // The pivot is on the top edge, so the bar covers heights 200 to 300.
    EXPECT_TRUE(barRect->ContainsWorldPoint({0, 250}));
    EXPECT_FALSE(barRect->ContainsWorldPoint({0, 301}));
}

TEST(ClockTest, BreaksStampsIntoDates) {
    struct Case {
        int64_t seconds;
        int year, month, day, dayOfYear, dayOfWeek;
    };
    const Case cases[] = {
        {0, 1970, 1, 1, 1, 4},
        {951782400, 2000, 2, 29, 60, 2},
        {1767225599, 2025, 12, 31, 365, 3},
        {1798761600, 2027, 1, 1, 1, 5},
        {-1, 1969, 12, 31, 365, 3},
        {-31536000, 1969, 1, 1, 1, 3},
        {2147483647, 2038, 1, 19, 19, 2},
        {2147483648, 2038, 1, 19, 19, 2},
        {2177366400, 2038, 12, 31, 365, 5},
        {4107456000, 2100, 2, 28, 59, 0},  // 2100 is no leap year
        {4107542400, 2100, 3, 1, 60, 1},
        {13574563200, 2400, 2, 29, 60, 2},
    };
    for (const Case& c : cases) {
        LocalDate d = Clock::DateOf(c.seconds);
        EXPECT_EQ(d.year, c.year) << c.seconds;
        EXPECT_EQ(d.month, c.month) << c.seconds;
        EXPECT_EQ(d.day, c.day) << c.seconds;
        EXPECT_EQ(d.dayOfYear, c.dayOfYear) << c.seconds;
        EXPECT_EQ(d.dayOfWeek, c.dayOfWeek) << c.seconds;
        const int64_t midnight = c.seconds - ((c.seconds % 86400) + 86400) % 86400;
        EXPECT_EQ(d.hour * 3600 + d.minute * 60 + d.second, c.seconds - midnight) << c.seconds;
        EXPECT_EQ(Clock::DayStamp(c.year, c.month, c.day), midnight) << c.seconds;
    }
    // Day 0 is the last day of the month before, so a month's length is a difference of stamps.
    EXPECT_EQ(Clock::DayStamp(2024, 3, 0), Clock::DayStamp(2024, 2, 29));
    EXPECT_EQ(Clock::DayStamp(2023, 3, 0), Clock::DayStamp(2023, 2, 28));
}

TEST(ClockTest, DaysInMonthFollowsTheGregorianLeapYears) {
    const struct {
        int year, month, days;
    } cases[] = {{2024, 2, 29}, {2023, 2, 28},  {2000, 2, 29}, {1900, 2, 28}, {2100, 2, 28},
                 {2023, 4, 30}, {2023, 12, 31}, {1970, 1, 31}, {2023, 0, 0},  {2023, 13, 0}};
    for (const auto& c : cases) EXPECT_EQ(Clock::DaysInMonth(c.year, c.month), c.days) << c.year << "-" << c.month;
}

}  // namespace
}  // namespace engine
