// Pointer routing: taps, drags, bubbling to handlers, what blocks the pointer, destroyed receivers, the back key.
#include "UiFixture.h"
#include "engine/render/Camera.h"

namespace engine::test {
namespace {

// Feeds pointer and key events to the event system and checks who receives them and in what order.
// Recorders on the boxes append "object:event" to one shared log, so a single comparison covers
// both the receivers and the sequence across objects. Where the event's data matters, a test reads
// the copy kept by the recorder. Pushed input is followed by a frame before its outcome is
// checked.
class EventSystemTest : public UiFixture {};

// Takes taps only, as a calendar's day cell does.
class TapOnly : public Behaviour, public PointerClickHandler {
public:
    explicit TapOnly(Log* log) : log_(log) {}
    void OnPointerClick(PointerEventData&) override { log_->push_back(gameObject()->name() + ":click"); }

private:
    Log* log_;
};

// Takes downs and ups but no taps, as a scroll view does.
class DownOnly : public Behaviour, public PointerDownHandler, public PointerUpHandler {
public:
    explicit DownOnly(Log* log) : log_(log) {}
    void OnPointerDown(PointerEventData&) override { log_->push_back(gameObject()->name() + ":down"); }
    void OnPointerUp(PointerEventData&) override { log_->push_back(gameObject()->name() + ":up"); }

private:
    Log* log_;
};

// A tap reaches the deepest interactive object: a control behind a tap-only child hears nothing
// of a tap on the child, and a container that takes downs still hears its down and up.
TEST_F(EventSystemTest, ATapReachesTheDeepestInteractiveObject) {
    GameObject* scroll = Box(canvas, "scroll", 360, 640, 720, 1280);
    scroll->AddComponent<DownOnly>(&log);
    GameObject* panel = Box(scroll, "panel", 0, 0, 600, 600);  // a background button
    Record(panel);
    GameObject* cell = Box(panel, "cell", 0, 0, 100, 100);
    cell->AddComponent<TapOnly>(&log);

    Tap(360, 640);  // on the cell
    EXPECT_EQ(log, (Log{"scroll:down", "scroll:up", "cell:click"}));
    log.clear();
    Tap(560, 640);  // on the panel, outside the cell
    EXPECT_EQ(log, (Log{"panel:down", "panel:up", "panel:click"}));
    log.clear();
    events().PushPointerDown(360, 640);  // pressed on the cell, let go on the panel
    events().PushPointerUp(560, 640);
    Frame();
    EXPECT_EQ(log, (Log{"scroll:down", "scroll:up"}));
}

TEST_F(EventSystemTest, TapDeliversDownUpAndClick) {
    Record(Box(canvas, "a", 100, 100, 80, 80));
    Tap(100, 100);
    EXPECT_EQ(log, (Log{"a:down", "a:up", "a:click"}));
}

TEST_F(EventSystemTest, EventsBubbleToTheNearestHandlerAbove) {
    GameObject* button = Box(canvas, "button", 360, 640, 200, 100);
    Record(button);
    GameObject* label = Box(button, "label", 0, 0, 100, 50);  // a graphic without handlers
    Tap(360, 640);
    EXPECT_EQ(log, (Log{"button:down", "button:up", "button:click"}));
    // The button handled the event, yet the raycast result still names the label, the graphic that
    // was actually hit.
    EXPECT_EQ(static_cast<Recorder*>(button->GetComponent<Recorder>())->last.pointerCurrentRaycast, label);
}

TEST_F(EventSystemTest, TheTopmostGraphicTakesThePointerEvenWithoutAHandler) {
    Record(Box(canvas, "card", 360, 640, 100, 100));
    // Added after the card and as large as the screen, so it lies on top and takes the tap. It has
    // an image but no recorder, hence the empty log.
    GameObject* blocker = Box(canvas, "dim", 360, 640, 720, 1280);
    Tap(360, 640);
    EXPECT_TRUE(log.empty());
    blocker->GetComponent<Image>()->SetRaycastTarget(false);  // a see-through overlay
    Tap(360, 640);
    EXPECT_EQ(log, (Log{"card:down", "card:up", "card:click"}));
}

TEST_F(EventSystemTest, ASecondTapSoonOnTheSameObjectIsADoubleClick) {
    Recorder* a = Record(Box(canvas, "a", 100, 100, 80, 80));
    Recorder* b = Record(Box(canvas, "b", 300, 100, 80, 80));
    Tap(100, 100);
    EXPECT_EQ(a->last.clickCount, 1);
    Tap(102, 101);
    EXPECT_EQ(a->last.clickCount, 2);
    Tap(300, 100);  // another object
    EXPECT_EQ(b->last.clickCount, 1);
    for (int i = 0; i < 30; ++i) Frame();  // half a second later
    Tap(300, 100);
    EXPECT_EQ(b->last.clickCount, 1);
}

TEST_F(EventSystemTest, DragBeginsPastTheThresholdAndEndsWithADrop) {
    Record(Box(canvas, "card", 100, 100, 100, 100));
    Record(Box(canvas, "pile", 500, 100, 100, 100));
    events().PushPointerDown(100, 100);
    events().PushPointerMove(104, 100);  // within the threshold
    Frame();
    EXPECT_EQ(log, (Log{"card:down"}));
    // Three events in one frame: the move to 300 is 200 pixels from the press and gives begin and
    // drag, the move to 500 gives the second drag, and the release gives up, drop and end in that
    // order.
    events().PushPointerMove(300, 100);
    events().PushPointerMove(500, 100);
    events().PushPointerUp(500, 100);
    Frame();
    EXPECT_EQ(log, (Log{"card:down", "card:begin", "card:drag", "card:drag", "card:up", "pile:drop", "card:end"}));
    auto* rec = canvas->FindChild("card")->GetComponent<Recorder>();
    EXPECT_EQ(rec->last.pressPosition, Vector2(100, 100));
    // The last data comes from the end of the drag; the release was at the same point as the last
    // move, so nothing was left to travel.
    EXPECT_EQ(rec->last.delta, Vector2(0, 0));
    EXPECT_EQ(rec->last.position, Vector2(500, 100));
}

TEST_F(EventSystemTest, UpElsewhereIsNoTap) {
    Record(Box(canvas, "a", 100, 100, 80, 80));
    Record(Box(canvas, "b", 300, 100, 80, 80));
    events().PushPointerDown(100, 100);
    events().PushPointerUp(300, 100);  // a jump: no moves, so no drag either
    Frame();
    // The release goes to the object that was pressed, not to the one under the pointer, and
    // without a click.
    EXPECT_EQ(log, (Log{"a:down", "a:up"}));
}

TEST_F(EventSystemTest, DestroyedOrDisabledReceiversGetNothing) {
    GameObject* a = Box(canvas, "a", 100, 100, 80, 80);
    Record(a);
    events().PushPointerDown(100, 100);
    Frame();
    // The box goes away while the pointer is still held on it, so the move and release that follow
    // have no receiver.
    GameObject::Destroy(a);
    Frame();
    events().PushPointerMove(200, 100);
    events().PushPointerUp(200, 100);
    Frame();
    EXPECT_EQ(log, (Log{"a:down"}));

    GameObject* b = Box(canvas, "b", 100, 100, 80, 80);
    // Just the recorder is disabled; the box and its image stay active under the tap.
    Record(b)->SetEnabled(false);
    Tap(100, 100);
    EXPECT_EQ(log, (Log{"a:down"}));
}

TEST_F(EventSystemTest, WorldCardsAreHitThroughTheirCamera) {
    GameObject* camObj = GameObject::Create("Camera");
    auto* cam = camObj->AddComponent<Camera>();
    // A size of 1 is half the view's height, so 2 world units span 1280 pixels: 2 / 1280 =
    // 0.0015625 units per pixel, the factor used below.
    cam->SetOrthographicSize(1);
    canvas->GetComponent<Canvas>()->SetRenderMode(Canvas::RenderMode::ScreenSpaceCamera);
    auto* rec = Record(Box(canvas, "card", 460, 640, 96, 134));
    events().PushPointerDown(470, 600);
    Frame();
    // Stops the test here if the card was missed, since the data read next is filled in by an
    // event.
    ASSERT_EQ(log, (Log{"card:down"}));
    EXPECT_EQ(rec->last.pressEventCamera, cam);
    const Vector3 w = rec->last.WorldPosition();
    // The press at (470, 600) is 110 pixels right of the screen's centre (360, 640) and 40 above
    // it. From the card's centre at (460, 640) it is 10 right and 40 up, which gives the local
    // position.
    EXPECT_NEAR(w.x, 110 * 0.0015625f, 1e-5f);
    EXPECT_NEAR(w.y, 40 * 0.0015625f, 1e-5f);
    const auto local = rec->last.LocalPosition(*canvas->FindChild("card")->transform());
    ASSERT_TRUE(local);
    EXPECT_NEAR(local->x, 10, 1e-3f);
    EXPECT_NEAR(local->y, 40, 1e-3f);
}

TEST_F(EventSystemTest, PollingSeesTheTouch) {
    EXPECT_FALSE(events().pointerDown());
    events().PushPointerDown(10, 20);
    Frame();
    EXPECT_TRUE(events().pointerDown());
    EXPECT_EQ(events().pointerPosition(), Vector2(10, 20));
    events().PushPointerUp(10, 20);
    Frame();
    EXPECT_FALSE(events().pointerDown());
}

TEST_F(EventSystemTest, BackKeyGoesToListenersUntilOneTakesIt) {
    std::vector<int> asked;
    events().AddBackKeyListener([&] {
        asked.push_back(1);
        return false;
    });
    const int second = events().AddBackKeyListener([&] {
        asked.push_back(2);
        return true;
    });
    // The -1 places this listener behind the other two although it was added last: the order is 2,
    // 1, 3. With the second removed and the rest declining, the key passes 1 and then 3.
    events().AddBackKeyListener(
        [&] {
            asked.push_back(3);
            return false;
        },
        -1);
    events().PushKey(Key::Escape);
    Frame();
    EXPECT_EQ(asked, (std::vector<int>{2}));  // the last added first; it took the key
    EXPECT_TRUE(events().KeyDown(Key::Escape));
    Frame();
    EXPECT_FALSE(events().KeyDown(Key::Escape));  // only in the frame it came

    asked.clear();
    events().RemoveBackKeyListener(second);
    // Back, pushed as a raw window event, reaches the same listeners as Escape.
    events().Push(WindowEvent{WindowEvent::Type::KeyDown, 0, 0, Key::Back});
    Frame();
    EXPECT_EQ(asked, (std::vector<int>{1, 3}));
}

}  // namespace
}  // namespace engine::test
