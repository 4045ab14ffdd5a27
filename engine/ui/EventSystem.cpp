/*
 * Turns queued window events into calls on handler components, once per Input phase. The Push
 * methods only append to the queue; Process drains it in order and hands each event to Down, Move,
 * Up, the text focus or the back key listeners. Down picks the targets of a press and keeps them
 * as Refs, which Move and Up read again through Alive before each use, since a handler may destroy
 * objects. The handlers of one press share data_, so its fields must be up to date before each
 * call.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Graphic.h"
#include "engine/render/Renderer.h"
#include "engine/ui/BeginDragHandler.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/DropHandler.h"
#include "engine/ui/EndDragHandler.h"
#include "engine/ui/PointerClickHandler.h"
#include "engine/ui/PointerDownHandler.h"
#include "engine/ui/PointerUpHandler.h"
#include "engine/ui/TextInputHandler.h"

namespace engine {

namespace {

// Handler interfaces are found by casting across from Component. A Behaviour must be enabled on an
// active object; another component needs only the active object. The out pointer may be set even
// when the result is false, so callers go by the result.
template <class H>
bool Eligible(Component* c, H*& out) {
    out = dynamic_cast<H*>(c);
    if (!out) return false;
    if (auto* b = dynamic_cast<Behaviour*>(c)) return b->isActiveAndEnabled();
    return c->gameObject()->activeInHierarchy();
}

template <class H>
bool HasHandler(const GameObject* o) {
    for (const auto& c : o->components()) {
        H* h = nullptr;
        if (Eligible(c.get(), h)) return true;
    }
    return false;
}

// The nearest object from o upwards with an eligible handler of type H.
template <class H>
GameObject* FindHandler(GameObject* o) {
    for (; o; o = o->parent())
        if (!o->destroyPending() && HasHandler<H>(o)) return o;
    return nullptr;
}

// The deepest interactive object from o upwards: the nearest that takes downs or taps. A tap
// reaches it rather than a control behind it (a panel's background button gets only the taps
// outside its interactive children).
GameObject* FindPressHandler(GameObject* o) {
    for (; o; o = o->parent())
        if (!o->destroyPending() && (HasHandler<PointerDownHandler>(o) || HasHandler<PointerClickHandler>(o))) return o;
    return nullptr;
}

// Who hears the down of a press on an object that takes only taps: the nearest container above
// it that takes downs but not taps (a scroll view stopping its glide). Controls above it do not
// hear it, so they neither look pressed nor take the up.
GameObject* FindContainerDown(GameObject* o) {
    for (; o; o = o->parent())
        if (!o->destroyPending() && HasHandler<PointerDownHandler>(o) && !HasHandler<PointerClickHandler>(o)) return o;
    return nullptr;
}

// One object is chosen for the whole drag, by whichever of the three interfaces it has. An inner
// object with only an EndDragHandler therefore keeps the drag from a scroll view around it.
GameObject* FindDragHandler(GameObject* o) {
    for (; o; o = o->parent())
        if (!o->destroyPending() &&
            (HasHandler<DragHandler>(o) || HasHandler<BeginDragHandler>(o) || HasHandler<EndDragHandler>(o)))
            return o;
    return nullptr;
}

// Calls every eligible handler of type H on the object (a snapshot: handlers may add components).
template <class H, class F>
bool Execute(GameObject* o, F&& call) {
    if (!o) return false;
    std::vector<H*> handlers;
    for (const auto& c : o->components()) {
        H* h = nullptr;
        if (Eligible(c.get(), h)) handlers.push_back(h);
    }
    // Eligibility was settled when the list was built: a handler disabled by an earlier one in
    // this loop is still called, while the destruction of the object stops the rest.
    const Ref<GameObject> alive(o);  // a handler may destroy the object
    for (H* h : handlers) {
        if (!alive) break;
        call(*h);
    }
    return !handlers.empty();
}

}  // namespace

EventSystem::EventSystem(Application& app) : app_(app) {
    app.Service<Renderer>();
    system_ = app.AddSystem(
        FramePhase::Input, [this] { Process(); }, 0);
}

// The system added in the constructor captures this, so it must be removed before the object goes.
EventSystem::~EventSystem() { app_.RemoveSystem(system_); }

void EventSystem::PushPointerDown(float x, float y) { queue_.push_back({Queued::Down, {x, y}, Key::Unknown}); }
void EventSystem::PushPointerMove(float x, float y) { queue_.push_back({Queued::Move, {x, y}, Key::Unknown}); }
void EventSystem::PushPointerUp(float x, float y) { queue_.push_back({Queued::Up, {x, y}, Key::Unknown}); }
void EventSystem::PushKey(Key key, bool ctrl, bool shift) {
    queue_.push_back({Queued::KeyPress, {}, key, ctrl, shift});
}

void EventSystem::PushText(std::string text) {
    if (!text.empty()) queue_.push_back({Queued::Text, {}, Key::Unknown, false, false, std::move(text)});
}

// A null owner or a null handler clears the focus. The new holder is stored before the old one is
// told, so textFocus() already gives the new one inside OnFocusLost. A holder whose owner is gone
// counts as none and is not called.
void EventSystem::SetTextFocus(GameObject* owner, TextInputHandler* handler) {
    TextInputHandler* before = textFocus();
    if (before == handler && Alive(focusOwner_) == owner) return;
    focus_ = owner ? handler : nullptr;
    focusOwner_.reset(focus_ ? owner : nullptr);
    if (before && before != focus_) before->OnFocusLost();
}

void EventSystem::ReleaseTextFocus(const TextInputHandler* handler) {
    // Compares the stored pointer itself, not textFocus(), so a handler is also let go when its
    // owner is already marked for destruction. A call from a handler that does not hold the focus
    // changes nothing.
    if (handler && focus_ == handler) {
        focus_ = nullptr;
        focusOwner_.reset();
    }
}

TextInputHandler* EventSystem::textFocus() const { return Alive(focusOwner_) ? focus_ : nullptr; }

void EventSystem::Push(const WindowEvent& e) {
    switch (e.type) {
        case WindowEvent::Type::PointerDown: PushPointerDown(e.x, e.y); break;
        case WindowEvent::Type::PointerMove: PushPointerMove(e.x, e.y); break;
        case WindowEvent::Type::PointerUp: PushPointerUp(e.x, e.y); break;
        case WindowEvent::Type::KeyDown: PushKey(e.key, e.ctrl, e.shift); break;
        case WindowEvent::Type::TextInput: PushText(e.text); break;
        default: break;
    }
}

// Ids count up from 1 and are not reused, so BackKey can also read them as the order of adding.
int EventSystem::AddBackKeyListener(std::function<bool()> listener, int priority) {
    backListeners_.push_back({nextListener_, priority, std::move(listener)});
    return nextListener_++;
}

void EventSystem::RemoveBackKeyListener(int id) {
    std::erase_if(backListeners_, [id](const BackListener& l) { return l.id == id; });
}

bool EventSystem::KeyDown(Key key) const {
    return std::any_of(keysThisFrame_.begin(), keysThisFrame_.end(), [key](const Queued& q) { return q.key == key; });
}

bool EventSystem::KeyDown(Key key, bool ctrl, bool shift) const {
    return std::any_of(keysThisFrame_.begin(), keysThisFrame_.end(),
                       [&](const Queued& q) { return q.key == key && q.ctrl == ctrl && q.shift == shift; });
}

void EventSystem::Process() {
    // Cleared here and not at the end, so KeyDown answers for the rest of the frame, until the
    // next Process.
    keysThisFrame_.clear();
    // The queue is taken over whole: an event pushed by a handler during the loop waits for the
    // next Process, and the push cannot upset the iteration.
    auto queue = std::move(queue_);
    queue_.clear();
    for (const Queued& q : queue) {
        switch (q.kind) {
            case Queued::Down: Down(q.at); break;
            case Queued::Move: Move(q.at); break;
            case Queued::Up: Up(q.at); break;
            case Queued::Text:
                if (TextInputHandler* f = textFocus()) f->OnTextInput(q.text);
                break;
            case Queued::KeyPress:
                // A key taken by the focused handler stops here: KeyDown does not report it and
                // the back key listeners are not asked.
                if (TextInputHandler* f = textFocus(); f && f->OnKeyPress(q.key, q.ctrl, q.shift)) break;
                // Recorded before BackKey runs, so a listener that asks KeyDown already sees the
                // key.
                keysThisFrame_.push_back(q);
                if (q.key == Key::Escape || q.key == Key::Back) BackKey();
                break;
        }
    }
}

void EventSystem::BackKey() {
    // Sorts and walks a copy, since a listener may add or remove listeners while it runs. One
    // added meanwhile is not asked for this key; one removed meanwhile is skipped by the check
    // below.
    auto order = backListeners_;
    std::stable_sort(order.begin(), order.end(), [](const BackListener& a, const BackListener& b) {
        if (a.priority != b.priority) return a.priority > b.priority;
        return a.id > b.id;
    });
    for (const BackListener& l : order) {
        const bool stillThere = std::any_of(backListeners_.begin(), backListeners_.end(),
                                            [&](const BackListener& x) { return x.id == l.id; });
        if (stillThere && l.call && l.call()) return;
    }
}

// The first hit is the topmost one. Down passes fill so that the canvas and camera of the press
// are recorded; Move and Up pass null, which leaves those of the press in place.
GameObject* EventSystem::HitObject(Vector2 p, PointerEventData* fill) {
    auto hits = app_.Service<Renderer>().RaycastAll(p);
    if (hits.empty()) {
        if (fill) {
            fill->pressCanvas = nullptr;
            fill->pressEventCamera = nullptr;
        }
        return nullptr;
    }
    if (fill) {
        fill->pressCanvas = hits.front().canvas;
        fill->pressEventCamera = hits.front().camera;
    }
    return hits.front().graphic->gameObject();
}

GameObject* EventSystem::Alive(const Ref<GameObject>& ref) {
    GameObject* o = ref.get();
    return o && !o->destroyPending() ? o : nullptr;
}

void EventSystem::Down(Vector2 p) {
    // Must come before data_ is replaced, because Up still needs the old press. It uses the last
    // known position, so the first touch can still end in a tap or a drop there.
    if (pointerDown_) Up(data_.position);  // a second down without an up ends the first touch
    lastPointerTime_ = Time::unscaledTime();
    data_ = PointerEventData{};
    data_.position = p;
    data_.pressPosition = p;
    GameObject* current = HitObject(p, &data_);
    data_.pointerCurrentRaycast = current;
    pointerDown_ = true;
    // A press outside the focused field ends its editing.
    if (GameObject* owner = textFocus() ? Alive(focusOwner_) : nullptr) {
        bool inside = false;
        // Walks up from the hit object, so a press on a child of the owner counts as inside. A
        // press that hits nothing is outside.
        for (GameObject* o = current; o && !inside; o = o->parent()) inside = o == owner;
        if (!inside) {
            TextInputHandler* lost = focus_;
            // Released before the call, so a handler that gives the focus to another field in
            // OnFocusLost keeps that choice. The pointer is saved first because the release clears
            // focus_.
            ReleaseTextFocus(lost);
            lost->OnFocusLost();
        }
    }
    data_.eligibleForClick = true;

    // Found apart from the press target: a button in a scroll view can take the press while the
    // scroll view takes the drag.
    GameObject* drag = FindDragHandler(current);
    data_.pointerDrag = drag;
    drag_.reset(drag);
    // The deepest interactive object takes the tap; the down (and later the up) goes to it, or,
    // when it takes only taps, to a container above it that takes downs.
    GameObject* press = FindPressHandler(current);
    GameObject* down =
        press && HasHandler<PointerDownHandler>(press) ? press : FindContainerDown(press ? press->parent() : nullptr);
    data_.pointerPress = press;
    press_.reset(press);
    down_.reset(down);
    if (down) Execute<PointerDownHandler>(down, [&](PointerDownHandler& h) { h.OnPointerDown(data_); });
}

void EventSystem::Move(Vector2 p) {
    lastPointerTime_ = Time::unscaledTime();
    data_.delta = p - data_.position;
    data_.position = p;
    // Without a press only the position, delta and time are kept, for polling.
    if (!pointerDown_) return;
    data_.pointerCurrentRaycast = HitObject(p, nullptr);
    data_.pointerPress = Alive(press_);
    data_.pointerDrag = Alive(drag_);
    // Measured from the press and not from the last move, so slow movement adds up. With the
    // threshold at 8, a press at (100, 100) moved to (105, 106) is 7.8 away and no drag yet; (106,
    // 106) is 8.5 away and begins one. Without a drag target no drag begins, and the press can
    // still become a tap.
    if (!data_.dragging && data_.pointerDrag && (p - data_.pressPosition).Length() >= dragThreshold_) {
        data_.dragging = true;
        data_.eligibleForClick = false;
        Execute<BeginDragHandler>(data_.pointerDrag, [&](BeginDragHandler& h) { h.OnBeginDrag(data_); });
        // OnBeginDrag may have destroyed the target. If it lives, it gets OnDrag for this same
        // move.
        data_.pointerDrag = Alive(drag_);
    }
    if (data_.dragging && data_.pointerDrag)
        Execute<DragHandler>(data_.pointerDrag, [&](DragHandler& h) { h.OnDrag(data_); });
}

void EventSystem::Up(Vector2 p) {
    lastPointerTime_ = Time::unscaledTime();
    data_.delta = p - data_.position;
    data_.position = p;
    if (!pointerDown_) return;
    // Cleared before the handlers run, so pointerDown() is already false inside them. They are
    // called in the order up, click, drop, end of drag.
    pointerDown_ = false;
    GameObject* current = HitObject(p, nullptr);
    data_.pointerCurrentRaycast = current;
    data_.pointerPress = Alive(press_);
    if (GameObject* down = Alive(down_))
        Execute<PointerUpHandler>(down, [&](PointerUpHandler& h) { h.OnPointerUp(data_); });
    // Checked again, as OnPointerUp may have destroyed the pressed object; the tap is then
    // dropped.
    data_.pointerPress = Alive(press_);
    GameObject* clickHere = FindPressHandler(current);
    if (data_.eligibleForClick && data_.pointerPress && clickHere == data_.pointerPress) {
        const double now = Time::unscaledTime();
        const Vector2 d = p - lastClickAt_;
        // A tap continues the count when it lands on the same object, soon enough and near enough
        // to the tap before it; squared distances avoid a root. Three such taps in a row give
        // clickCount 1, 2 and 3, and a tap elsewhere starts again at 1.
        const bool again =
            clickHere == Alive(lastClick_) && now - lastClickTime_ <= PointerEventData::kDoubleClickSeconds &&
            d.x * d.x + d.y * d.y <= PointerEventData::kDoubleClickPixels * PointerEventData::kDoubleClickPixels;
        lastClickCount_ = again ? lastClickCount_ + 1 : 1;
        data_.clickCount = lastClickCount_;
        lastClick_.reset(clickHere);
        lastClickTime_ = now;
        lastClickAt_ = p;
        Execute<PointerClickHandler>(clickHere, [&](PointerClickHandler& h) { h.OnPointerClick(data_); });
    }
    down_.reset(nullptr);
    data_.pointerDrag = Alive(drag_);
    if (data_.dragging) {
        // The drop goes by what is under the pointer now, the end of the drag to the object that
        // began it. The drop comes first, so OnEndDrag can see its outcome.
        if (GameObject* drop = FindHandler<DropHandler>(current))
            Execute<DropHandler>(drop, [&](DropHandler& h) { h.OnDrop(data_); });
        data_.pointerDrag = Alive(drag_);
        if (data_.pointerDrag)
            Execute<EndDragHandler>(data_.pointerDrag, [&](EndDragHandler& h) { h.OnEndDrag(data_); });
    }
    // Reset only after the handlers, so dragging() still reads true in OnDrop and OnEndDrag.
    data_.dragging = false;
    data_.eligibleForClick = false;
    data_.pointerPress = nullptr;
    data_.pointerDrag = nullptr;
}

}  // namespace engine
