// Layout groups and fitters: rows, columns, grids, expanded and controlled sizes, fitted content.
#include "UiFixture.h"
#include "engine/render/Text.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutSystem.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine::test {
namespace {

// Checks where layout groups and fitters put their children and how large they make them. Tests
// build a group under the canvas, add children and layout components, and let a frame or an
// explicit rebuild do the layout. The results are then converted to rectangles measured from the
// group's top-left corner, so expected values read like positions on a page. Changing a setting
// and running another frame checks that the layout is redone.
class LayoutTest : public UiFixture {
protected:
    // A group's rectangle is 400 × 300, its centre at the canvas's centre.
    GameObject* Group() {
        GameObject* g = GameObject::CreateRect("group", canvas);
        RT(g)->SetSizeDelta({400, 300});
        return g;
    }
    GameObject* Child(GameObject* parent, float w, float h) {
        GameObject* c = GameObject::CreateRect("c" + std::to_string(parent->childCount()), parent);
        RT(c)->SetSizeDelta({w, h});
        return c;
    }
    // A child's rectangle from its group's top-left corner, y downwards.
    Rect InGroup(GameObject* c) {
        const Vector3 pos = c->transform()->localPosition();  // the pivot in the group's space
        const Rect r = RT(c)->rect();
        const Rect g = RT(c->parent())->rect();
        // The engine's y points up, so the child's top edge is subtracted from the group's. With
        // centred pivots, a 50 x 40 child at (-165, 110) in a 400 x 300 group gives x = -165 - 25
        // + 200 = 10 and y = -150 + 300 - (110 - 20 + 40) = 20.
        return {pos.x + r.x - g.x, g.y + g.height - (pos.y + r.y + r.height), r.width, r.height};
    }
};

TEST_F(LayoutTest, HorizontalRowPlacesChildrenWithPaddingSpacingAndAlignment) {
    GameObject* g = Group();
    auto* row = g->AddComponent<HorizontalLayoutGroup>();
    row->SetChildControlSize(false, false);
    row->SetChildForceExpand(false, false);
    // Left 10, right 0, top 20, bottom 0, which leaves 390 x 280 of room for the children.
    row->SetPadding({10, 0, 20, 0});
    row->SetSpacing(5);
    GameObject* a = Child(g, 50, 40);
    GameObject* b = Child(g, 60, 80);
    GameObject* hidden = Child(g, 500, 500);
    // An inactive child takes no room and no spacing. If its 500 units counted, the centred
    // positions further down would shift.
    hidden->SetActive(false);
    Frame();
    EXPECT_EQ(InGroup(a), (Rect{10, 20, 50, 40}));
    // Left padding 10, the first child's 50 and a gap of 5 make 65.
    EXPECT_EQ(InGroup(b), (Rect{65, 20, 60, 80}));

    row->SetChildAlignment(TextAnchor::MiddleCenter);
    Frame();
    // 115 wide inside 390 units of room: (390 - 115) / 2 + 10 from the left.
    EXPECT_EQ(InGroup(a), (Rect{147.5f, 20 + (280 - 40) / 2.0f, 50, 40}));
}

TEST_F(LayoutTest, ControlledSizesShareTheRoomByFlexibility) {
    GameObject* g = Group();
    auto* row = g->AddComponent<HorizontalLayoutGroup>();
    row->SetSpacing(10);  // sizes controlled on both axes by default
    // Width is not forced, so spare room goes by flexibleWidth alone. Height is forced, which
    // makes the children fill all 300 units.
    row->SetChildForceExpand(false, true);
    GameObject* a = Child(g, 0, 0);
    GameObject* b = Child(g, 0, 0);
    a->AddComponent<LayoutElement>()->flexibleWidth = 1;
    b->AddComponent<LayoutElement>()->flexibleWidth = 1;
    auto* fixed = Child(g, 0, 0)->AddComponent<LayoutElement>();
    fixed->preferredWidth = 100;
    fixed->flexibleWidth = 0;
    Frame();
    // 400 - 20 spacing - 100 fixed = 280 shared by a and b.
    EXPECT_EQ(InGroup(a), (Rect{0, 0, 140, 300}));
    EXPECT_EQ(InGroup(b), (Rect{150, 0, 140, 300}));
    EXPECT_EQ(InGroup(fixed->gameObject()), (Rect{300, 0, 100, 300}));
    // Leaves the row entirely, along with its gap: (400 - 10) / 2 = 195 for each of the two
    // others, and the second starts at 195 + 10 = 205.
    fixed->ignoreLayout = true;
    Frame();
    EXPECT_EQ(InGroup(b), (Rect{205, 0, 195, 300}));
    row->SetChildForceExpand(true, true);  // then every child takes a share, even one not flexible
    fixed->ignoreLayout = false;
    Frame();
    // The spare 280 is now split three ways on top of the preferred 100, giving about 193.3.
    EXPECT_NEAR(InGroup(fixed->gameObject()).width, 100 + 280 / 3.0f, 1e-3f);
}

TEST_F(LayoutTest, ColumnOfTextsFitsItsContent) {
    GameObject* g = Group();
    auto* col = g->AddComponent<VerticalLayoutGroup>();
    // Rows are stretched to the group's 400 units across, but keep the height their text asks for.
    col->SetChildForceExpand(true, false);
    col->SetSpacing(4);
    auto* fit = g->AddComponent<ContentSizeFitter>();
    fit->SetVerticalFit(ContentSizeFitter::Fit::PreferredSize);
    std::vector<GameObject*> rows;
    for (const char* s : {"One", "Two words", "Three"}) {
        GameObject* r = Child(g, 0, 0);
        auto* t = r->AddComponent<Text>();
        t->SetText(s);
        t->SetFontSize(30);
        rows.push_back(r);
    }
    Frame();
    // The height depends on the font, so it is measured from one row and the other figures are
    // derived from it. The check for more than 25 matters: with a height of 0 the sums below could
    // still agree.
    const float h = RT(rows[0])->rect().height;
    EXPECT_GT(h, 25);
    EXPECT_EQ(RT(rows[1])->rect().width, 400);
    // Three rows and two gaps; the fitter has replaced the group's original height of 300.
    EXPECT_NEAR(RT(g)->size().y, 3 * h + 2 * 4, 0.01f);
    EXPECT_NEAR(InGroup(rows[2]).y, 2 * (h + 4), 0.01f);
}

TEST_F(LayoutTest, GridFillsRowsFromItsStartCorner) {
    GameObject* g = Group();
    auto* grid = g->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({100, 50});
    grid->SetSpacing({10, 5});
    // Five cells in three columns make a row of three and a row of two.
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(3);
    std::vector<GameObject*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(Child(g, 1, 1));
    Frame();
    EXPECT_EQ(InGroup(cells[0]), (Rect{0, 0, 100, 50}));
    // Two steps of cell width plus spacing: 2 * (100 + 10) = 220. A row down is 50 + 5 = 55.
    EXPECT_EQ(InGroup(cells[2]), (Rect{220, 0, 100, 50}));
    EXPECT_EQ(InGroup(cells[3]), (Rect{0, 55, 100, 50}));
    // Axis 1 is the vertical one: two rows and one gap, 2 * 50 + 5 = 105.
    EXPECT_NEAR(grid->CalculateSizes(1).preferred, 105, 1e-3f);

    grid->SetStartCorner(GridLayoutGroup::Corner::UpperRight);
    grid->SetStartAxis(GridLayoutGroup::Axis::Vertical);
    LayoutSystem& layout = app.Service<LayoutSystem>();
    layout.RebuildNow();  // no frame needed
    // Columns of two, filled from the right: three columns of up to two cells.
    EXPECT_EQ(InGroup(cells[0]), (Rect{220, 0, 100, 50}));
    EXPECT_EQ(InGroup(cells[1]), (Rect{220, 55, 100, 50}));
    // The first column is full after two cells, so the third starts the next one to the left, at
    // 220 - 110 = 110.
    EXPECT_EQ(InGroup(cells[2]), (Rect{110, 0, 100, 50}));
}

// The group (400 x 300) holds a 100 x 50 child that keeps a 2:1 or 1:1 ratio by each mode; a
// parent of no size leaves the fitting modes alone.
TEST_F(LayoutTest, AspectRatioFitterSizesByItsMode) {
    using Mode = AspectRatioFitter::Mode;
    struct Case {
        Mode mode;
        float ratio;
        Vector2 size;
    };
    // The ratio is width over height. For 2:1 in a 400 x 300 parent, full width needs a height of
    // 200: that fits inside, but does not cover the parent, so enveloping takes the full height of
    // 300 and a width of 600.
    const Case cases[] = {
        {Mode::None, 1, {100, 50}},
        {Mode::WidthControlsHeight, 1, {100, 100}},
        {Mode::HeightControlsWidth, 1, {50, 50}},
        {Mode::FitInParent, 1, {300, 300}},
        {Mode::EnvelopeParent, 1, {400, 400}},
        {Mode::FitInParent, 2, {400, 200}},
        {Mode::EnvelopeParent, 2, {600, 300}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // A new group per case keeps sizes set by one mode from leaking into the next.
        GameObject* child = Child(Group(), 100, 50);
        auto* fitter = child->AddComponent<AspectRatioFitter>();
        fitter->SetAspectMode(c.mode);
        fitter->SetAspectRatio(c.ratio);
        Frame();
        EXPECT_EQ(RT(child)->size(), c.size);
    }
    GameObject* flat = GameObject::CreateRect("flat", canvas);
    RT(flat)->SetSizeDelta({0, 0});
    GameObject* child = Child(flat, 100, 50);
    auto* fitter = child->AddComponent<AspectRatioFitter>();
    fitter->SetAspectMode(Mode::EnvelopeParent);
    Frame();
    EXPECT_EQ(RT(child)->size(), (Vector2{100, 50}));
}

}  // namespace
}  // namespace engine::test
