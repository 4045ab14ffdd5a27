// A scene with an overlay canvas at 720×1280 and the event system, and a component that records events.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasScaler.h"
#include "engine/render/Fonts.h"
#include "engine/render/Image.h"
#include "engine/ui/BeginDragHandler.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/DropHandler.h"
#include "engine/ui/EndDragHandler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerClickHandler.h"
#include "engine/ui/PointerDownHandler.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerUpHandler.h"

namespace engine::test {

// Gives UI tests a running application with a canvas, helpers that build boxes and simulate
// touches, and a component that logs the pointer events it gets. Helpers push input into the event
// system and then step the application, so the outcome can be read as soon as they return.
// Recorders attached through the fixture write to its one log, which keeps the order of events
// across objects.
inline RectTransform* RT(GameObject* o) { return static_cast<RectTransform*>(o->transform()); }

// Writes "object:event" for every pointer event it receives.
class Recorder : public Behaviour,
                 public PointerDownHandler,
                 public PointerUpHandler,
                 public PointerClickHandler,
                 public BeginDragHandler,
                 public DragHandler,
                 public EndDragHandler,
                 public DropHandler {
public:
    // The vector stays with the caller and is written to on later events, so it has to be alive
    // whenever one arrives.
    explicit Recorder(std::vector<std::string>* log) : log_(log) {}
    void OnPointerDown(PointerEventData& e) override { Note("down", e); }
    void OnPointerUp(PointerEventData& e) override { Note("up", e); }
    void OnPointerClick(PointerEventData& e) override { Note("click", e); }
    void OnBeginDrag(PointerEventData& e) override { Note("begin", e); }
    void OnDrag(PointerEventData& e) override { Note("drag", e); }
    void OnEndDrag(PointerEventData& e) override { Note("end", e); }
    void OnDrop(PointerEventData& e) override { Note("drop", e); }
    // A copy of the latest event's data, overwritten by the next one, so tests can look at it
    // after the frame is over.
    PointerEventData last;

private:
    void Note(const char* what, PointerEventData& e) {
        log_->push_back(gameObject()->name() + ":" + what);
        last = e;
    }
    std::vector<std::string>* log_;
};

class UiFixture : public ::testing::Test {
protected:
    // The scene is built here rather than in SetUp, so a test class can override SetUp without
    // calling a base version and still find the canvas ready.
    UiFixture() {
        Screen::SetSize(720, 1280);
        Fonts::SetFolder(FH_BINARY_DIR "/assets/Fonts");
        canvas = GameObject::CreateRect("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<CanvasScaler>();
    }
    EventSystem& events() { return app.Service<EventSystem>(); }
    // A box whose centre is (x, y) pixels from the screen's top-left corner (the canvas is 1:1).
    GameObject* Box(GameObject* parent, const std::string& name, float x, float y, float w, float h) {
        GameObject* o = GameObject::CreateRect(name, parent);
        RT(o)->SetSizeDelta({w, h});
        // Children of the canvas are given in screen pixels and converted to offsets from its
        // centre with y up: (100, 100) becomes (-260, 540). For other parents the numbers are used
        // as they are, so (0, 0) is the parent's centre.
        if (parent == canvas)
            RT(o)->SetAnchoredPosition({x - 360, 640 - y});
        else
            RT(o)->SetAnchoredPosition({x, y});
        // The image is what the pointer can hit; a bare rectangle has no graphic to raycast
        // against.
        o->AddComponent<Image>();
        return o;
    }
    Recorder* Record(GameObject* o) { return o->AddComponent<Recorder>(&log); }
    void Frame() { app.Frame(1.0f / 60); }
    // Press and release fall into the same frame, so the pressed state cannot be observed with
    // this helper.
    void Tap(float x, float y) {
        events().PushPointerDown(x, y);
        events().PushPointerUp(x, y);
        Frame();
    }
    // Runs a frame per step, so fewer steps over the same distance make a faster drag, which
    // matters to inertia. From x = 400 to 100 in 5 steps the moves go to 340, 280, 220, 160 and
    // 100.
    void Drag(Vector2 from, Vector2 to, int steps = 5) {
        events().PushPointerDown(from.x, from.y);
        Frame();
        for (int i = 1; i <= steps; ++i) {
            // The casts are needed: in integers 1 / 5 is 0, and the pointer would stay at the
            // start until the last step.
            const Vector2 p = Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps));
            events().PushPointerMove(p.x, p.y);
            Frame();
        }
        events().PushPointerUp(to.x, to.y);
        Frame();
    }

    // A member, so it is constructed before the constructor's body creates the first objects.
    Application app;
    GameObject* canvas = nullptr;
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

}  // namespace engine::test
