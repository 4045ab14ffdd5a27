// Routes queued pointer and key events to their receivers, first thing in each frame; the mouse is one finger.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/render/WindowEvent.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Application;
class GameObject;
class TextInputHandler;

// A service. Events are queued (screen pixels, origin top left) and handled in order in the
// Input phase. A down goes to the topmost graphic under the pointer that is a pointer target
// (Renderer::RaycastAll); the receiver of each event is the nearest object from that graphic's
// object upwards with a component implementing the handler (enabled, on an active object). If
// that graphic has no such receiver the event goes nowhere: what is on top takes the pointer.
// The pressed object is the deepest one taking downs or taps; one that takes only taps lends its
// down and up to the nearest container above it that takes downs but no taps (never to a button
// behind it). A tap (click) is delivered on the up when no drag began and the pressed object
// under the pointer then is the one pressed. A drag begins once the pointer moved dragThreshold pixels
// from the press. Receivers destroyed in between get nothing more.
class EventSystem {
public:
    explicit EventSystem(Application& app);
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;
    ~EventSystem();

    void PushPointerDown(float x, float y);
    void PushPointerMove(float x, float y);
    void PushPointerUp(float x, float y);
    void PushKey(Key key, bool ctrl = false, bool shift = false);
    // Typed UTF-8 text, for the handler holding the text focus (nobody else takes it).
    void PushText(std::string text);
    // Pointer, key and text events of the window; others are ignored.
    void Push(const WindowEvent& event);

    // Text focus: typed text and keys go first to one handler (a text field), which takes the keys
    // it wants before shortcuts and the back key see them. A press anywhere outside its owner's
    // object, or another handler taking the focus, ends it (OnFocusLost).
    void SetTextFocus(GameObject* owner, TextInputHandler* handler);
    // Ends the focus without telling the handler, if it holds it.
    void ReleaseTextFocus(const TextInputHandler* handler);
    TextInputHandler* textFocus() const;
    // Whether typed text is wanted now (the platform asks for it, a phone shows its keyboard).
    bool textInputWanted() const { return textFocus() != nullptr; }

    // Back key (Escape, or the platform's back): listeners are asked, higher priority first and
    // among equals the last added first, until one returns true (it took the key).
    int AddBackKeyListener(std::function<bool()> listener, int priority = 0);
    void RemoveBackKeyListener(int id);
    // Whether the key was pushed in this frame's events (with any modifiers), or with exactly these.
    bool KeyDown(Key key) const;
    bool KeyDown(Key key, bool ctrl, bool shift) const;

    // Polling, for timers that watch for touches.
    bool pointerDown() const { return pointerDown_; }
    Vector2 pointerPosition() const { return data_.position; }
    // Game-independent seconds (Time::unscaledTime) of the last pointer event.
    double lastPointerTime() const { return lastPointerTime_; }
    bool dragging() const { return data_.dragging; }

    float dragThreshold() const { return dragThreshold_; }
    void SetDragThreshold(float pixels) { dragThreshold_ = pixels >= 0 ? pixels : dragThreshold_; }

    // Handles the queued events now (the Input phase does this every frame).
    void Process();

private:
    struct Queued {
        enum Kind { Down, Move, Up, KeyPress, Text } kind;
        Vector2 at;
        Key key;
        bool ctrl = false;
        bool shift = false;
        std::string text;
    };
    struct BackListener {
        int id;
        int priority;
        std::function<bool()> call;
    };

    void Down(Vector2 p);
    void Move(Vector2 p);
    void Up(Vector2 p);
    void BackKey();
    GameObject* HitObject(Vector2 p, PointerEventData* fill);
    // The referenced object while it lives and is not about to be destroyed, else nullptr.
    static GameObject* Alive(const Ref<GameObject>& ref);

    Application& app_;
    int system_ = 0;
    std::vector<Queued> queue_;
    std::vector<BackListener> backListeners_;
    int nextListener_ = 1;
    std::vector<Queued> keysThisFrame_;
    PointerEventData data_;
    Ref<GameObject> press_, drag_;  // data_.pointerPress and data_.pointerDrag, checked
    Ref<GameObject> down_;          // the receiver of the down and the up
    Ref<GameObject> focusOwner_;    // the object of the text focus; the focus ends with it
    TextInputHandler* focus_ = nullptr;
    // The last tap, for telling a double click.
    Ref<GameObject> lastClick_;
    double lastClickTime_ = -1;
    Vector2 lastClickAt_{};
    int lastClickCount_ = 0;
    bool pointerDown_ = false;
    double lastPointerTime_ = 0;
    float dragThreshold_ = 8;
};

}  // namespace engine
