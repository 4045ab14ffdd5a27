// Scroll views: the pager's pages and snapping, and the long list that shows only the items in view.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ScrollRect.h"
#include "presentation/ScrollPage.h"
#include "presentation/VerticalScrollControl.h"

namespace VantorGame {
namespace {

engine::RectTransform* Rect(engine::GameObject* o) { return dynamic_cast<engine::RectTransform*>(o->transform()); }

// A 300 x 200 horizontal view over a content of `pages` pages, each 300 wide.
class ScrollPageTest : public ::testing::Test {
protected:
    void Make(int count) {
        auto* view = engine::GameObject::CreateRect("Pager");
        Rect(view)->SetSizeDelta({300, 200});
        content = engine::GameObject::CreateRect("Content", view);
        Rect(content)->SetSizeDelta({300.0f * static_cast<float>(count), 200});
        for (int i = 0; i < count; ++i) engine::GameObject::CreateRect("Page" + std::to_string(i), content);
        rect = view->AddComponent<engine::ScrollRect>();
        rect->SetContent(Rect(content));
        rect->SetVertical(false);
        rect->SetInertia(false);
        pager = view->AddComponent<ScrollPage>();
        pager->SetNextPageCallback([this] { ++next; });
        pager->SetLastPageCallback([this] { ++last; });
        app.Frame(0.1f);
        app.Frame(0.1f);
    }
    // A drag that ends at the normalized position.
    void DragTo(float position) {
        engine::PointerEventData drag;
        pager->OnBeginDrag(drag);
        rect->SetHorizontalNormalizedPosition(position);
        pager->OnEndDrag(drag);
    }

    engine::Application app;
    engine::GameObject* content = nullptr;
    engine::ScrollRect* rect = nullptr;
    ScrollPage* pager = nullptr;
    int next = 0, last = 0;
};

TEST_F(ScrollPageTest, ADragGoesToTheNeighbouringPageOnceItMovesAHundredthOfAPage) {
    Make(3);
    EXPECT_EQ(pager->pages, (std::vector<float>{0, 0.5f, 1}));
    struct Case {
        const char* name;
        float from;  // the page position the drag starts on
        float to;
        int page;
        int nexts, lasts;
    } cases[] = {
        {"short of the threshold", 0, 0.004f, 0, 0, 0},   {"past the threshold", 0, 0.006f, 1, 1, 0},
        {"back from the middle", 0.5f, 0.45f, 0, 0, 1},   {"from the middle to the end", 0.5f, 1, 2, 1, 0},
        {"a long drag still one page", 0, 0.9f, 1, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        next = last = 0;
        pager->targethorizontal = c.from;
        rect->SetHorizontalNormalizedPosition(c.from);
        DragTo(c.to);
        EXPECT_EQ(pager->CurrentPage(), c.page);
        EXPECT_EQ(next, c.nexts);
        EXPECT_EQ(last, c.lasts);
    }
    // Outside a drag the view glides to the target page and stops there.
    for (int i = 0; i < 40; ++i) app.Frame(0.1f);
    EXPECT_NEAR(rect->horizontalNormalizedPosition(), 0.5f, 1e-3f);
}

TEST_F(ScrollPageTest, PagesFollowTheActiveChildren) {
    Make(3);
    auto* fourth = engine::GameObject::CreateRect("Page3", content);
    fourth->SetActive(false);
    app.Frame(0.1f);
    EXPECT_EQ(pager->pages.size(), 3u);
    fourth->SetActive(true);
    app.Frame(0.1f);
    EXPECT_EQ(pager->pages, (std::vector<float>{0, 1.0f / 3, 2.0f / 3, 1}));

    // NextPage walks to the end and then refuses; SetCurrentPage stops at the last page.
    pager->SetCurrentPage(0);
    int steps = 0;
    while (pager->NextPage()) ++steps;
    EXPECT_EQ(steps, 3);
    EXPECT_FLOAT_EQ(pager->targethorizontal, 1);
    pager->SetCurrentPage(9);
    EXPECT_EQ(pager->CurrentPage(), 3);

    // Every child gone: no page, nothing to glide to, and drags do nothing.
    for (size_t i = 0; i < content->childCount(); ++i) content->child(i)->SetActive(false);
    app.Frame(0.1f);
    EXPECT_TRUE(pager->pages.empty());
    DragTo(0.3f);
    EXPECT_FALSE(pager->NextPage());
    EXPECT_EQ(next + last, 0);
}

TEST_F(ScrollPageTest, ASinglePageNeverMovesNorCallsBack) {
    Make(1);
    EXPECT_EQ(pager->pages, (std::vector<float>{0}));
    DragTo(0.8f);
    EXPECT_EQ(pager->CurrentPage(), 0);
    EXPECT_FALSE(pager->NextPage());
    EXPECT_EQ(next + last, 0);

    // Indicators: only the target page's shows.
    std::vector<engine::GameObject*> dots;
    for (int i = 0; i < 2; ++i) {
        dots.push_back(engine::GameObject::CreateRect("Dot"));
        pager->ui_Toggle.emplace_back(dots.back());
    }
    pager->UpdateTogglesState();
    EXPECT_TRUE(dots[0]->activeSelf());
    EXPECT_FALSE(dots[1]->activeSelf());
}

// A 300 x 250 view over items 80 high, 20 apart: two fit, plus two, so the band runs from 40 (half
// an item above the top) down to -360, four items below.
class VerticalScrollControlTest : public ::testing::Test {
protected:
    void Make(int count) {
        auto* view = engine::GameObject::CreateRect("List");
        Rect(view)->SetSizeDelta({300, 250});
        list = engine::GameObject::CreateRect("Items", view);
        for (int i = 0; i < count; ++i) {
            auto* item = engine::GameObject::CreateRect("Item" + std::to_string(i), list);
            Rect(item)->SetAnchoredPosition({0, -100.0f * static_cast<float>(i)});
            engine::GameObject::CreateRect("Content", item);
        }
        rect = view->AddComponent<engine::ScrollRect>();
        rect->SetContent(Rect(list));
        rect->SetMovementType(engine::ScrollRect::MovementType::Unrestricted);  // the list stays where a test puts it
        control = view->AddComponent<VerticalScrollControl>();
        control->addVisibleListener = false;
        control->verticalItemHeight = 80;
        control->VerticalItemSpacing = 20;
        app.Frame(0.1f);
    }
    std::string Shown() const {
        std::string out;
        for (size_t i = 0; i < list->childCount(); ++i) out += list->child(i)->child(0)->activeSelf() ? '+' : '.';
        return out;
    }
    void Settle() {
        for (int i = 0; i < 10; ++i) app.Frame(0.1f);
    }

    engine::Application app;
    engine::GameObject* list = nullptr;
    engine::ScrollRect* rect = nullptr;
    VerticalScrollControl* control = nullptr;
};

TEST_F(VerticalScrollControlTest, OnlyItemsInTheBandShowTheirContentAtBothEnds) {
    Make(10);
    EXPECT_FALSE(rect->horizontal());
    EXPECT_EQ(control->canShowVerticalItemNum(), 4);
    control->SetItemsVisible(1);
    EXPECT_EQ(Shown(), "++++++++++");  // two items at once, then two a frame
    app.Frame(0.1f);
    app.Frame(0.1f);
    EXPECT_EQ(Shown(), "++++..++++");
    Settle();
    EXPECT_EQ(Shown(), "++++......");
    EXPECT_FALSE(control->rechecking());

    // Scrolled to the end: the last four show, the rest hide.
    Rect(list)->SetAnchoredPosition({0, 600});
    control->SetItemsVisible(0);
    Settle();
    EXPECT_EQ(Shown(), "......++++");
    // Items exactly on a limit are outside it.
    Rect(list)->SetAnchoredPosition({0, 40});
    control->SetItemsVisible(0);
    Settle();
    EXPECT_EQ(Shown(), ".+++......");
}

TEST_F(VerticalScrollControlTest, ScrollingAgainRestartsTheRecheckFromTheFirstItem) {
    Make(10);
    control->SetItemsVisible(1);
    app.Frame(0.1f);
    EXPECT_TRUE(control->rechecking());
    Rect(list)->SetAnchoredPosition({0, 600});
    control->SetItemsVisible(0);
    EXPECT_EQ(Shown().substr(0, 2), "..");  // the first items again, at once
    Settle();
    EXPECT_EQ(Shown(), "......++++");
    Rect(list)->SetAnchoredPosition({0, 0});
    control->SetItemsVisible(0);
    Settle();
    EXPECT_EQ(Shown(), "++++......");

    // With the listener on, a list that moves every frame (a glide) still brings the items that come
    // into view up to date while it moves, not only once it stops.
    control->addVisibleListener = true;
    control->Start();
    for (int frame = 0; frame < 12; ++frame) {
        Rect(list)->SetAnchoredPosition({0, 620 - 20.0f * static_cast<float>(frame % 2)});
        rect->onValueChanged().Invoke({0, 1});
        app.Frame(0.1f);
    }
    EXPECT_EQ(Shown(), "......++++");
}

TEST_F(VerticalScrollControlTest, AnEmptyListOrItemsWithoutContentAreLeftAlone) {
    Make(0);
    control->SetItemsVisible(1);
    EXPECT_FALSE(control->rechecking());
    engine::GameObject::CreateRect("Bare", list);  // an item without content
    control->SetItemsVisible(1);
    Settle();
    EXPECT_EQ(list->child(0)->childCount(), 0u);
}

}  // namespace
}  // namespace VantorGame
