/*
 * Plays a parsed script frame by frame and finds the scene objects its commands name by path. Step
 * first carries on what an earlier frame left open (a wait, a tap's release, a drag), then runs
 * commands in order until one has to end the frame. The default object queries of ScriptTarget
 * share one lookup, FindOne, which turns anything but exactly one match into an error message.
 * Step logs that message with the script line, marks the run failed and goes on with the next
 * command.
 */
#include "app/ScriptDriver.h"

#include <algorithm>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/render/Canvas.h"
#include "engine/render/Text.h"

namespace fernhollow {

namespace {

// Empty pieces are kept: "a/b" gives "a" and "b", "a/" gives "a" and "", and an empty path gives
// one empty name. The result therefore has at least one entry, which Collect relies on when it
// calls back(). The pieces are views into path, so its characters must outlive them.
std::vector<std::string_view> Names(std::string_view path) {
    std::vector<std::string_view> out;
    size_t start = 0;
    // The loop also runs when start equals the size, which yields the empty piece after a trailing
    // slash; after the last piece start is size + 1 and the loop ends.
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string_view::npos) slash = path.size();
        out.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    return out;
}

// Compares names from the last to the first while climbing from o to its parents: for
// "Menu/Confirm", Confirm is checked against o and Menu against its parent. Running out of
// ancestors first is a mismatch; ancestors left over are ignored.
bool EndsWith(const engine::GameObject* o, const std::vector<std::string_view>& names) {
    for (auto it = names.rbegin(); it != names.rend(); ++it, o = o->parent())
        if (!o || o->name() != *it) return false;
    return true;
}

// Adds an object before its children and searches below a match too, so nested objects of the same
// name are both found. Objects waiting to be destroyed are left out with everything below them. o
// must not be null.
void Collect(engine::GameObject* o, const std::vector<std::string_view>& names, std::vector<engine::GameObject*>& out) {
    if (!o->activeInHierarchy() || o->destroyPending()) return;  // nothing under an inactive object is active
    if (o->name() == names.back() && EndsWith(o, names)) out.push_back(o);
    for (size_t i = 0; i < o->childCount(); ++i) Collect(o->child(i), names, out);
}

}  // namespace

// Null roots are skipped. Matches come in the order of roots, and an object reachable from two of
// them is listed twice.
std::vector<engine::GameObject*> ScriptDriver::FindActive(std::string_view path,
                                                          const std::vector<engine::GameObject*>& roots) {
    std::vector<engine::GameObject*> out;
    const auto names = Names(path);
    for (engine::GameObject* root : roots)
        if (root) Collect(root, names, out);
    return out;
}

namespace {

// The one active object at path in the running program's scenes, or nullptr with error set.
engine::GameObject* FindOne(const std::string& path, std::string& error) {
    engine::Application* app = engine::Application::Instance();
    if (!app) {
        error = "no program is running";
        return nullptr;
    }
    std::vector<engine::GameObject*> roots;
    for (engine::Scene* s : {&app->activeScene(), &app->persistentScene()})
        for (size_t i = 0; i < s->rootCount(); ++i) roots.push_back(s->root(i));
    const auto found = ScriptDriver::FindActive(path, roots);
    if (found.empty()) {
        error = "no active object at " + path;
        return nullptr;
    }
    // Taking the first of several matches could act on the wrong object, so the script must tell
    // them apart with a longer path.
    if (found.size() > 1) {
        error = fmt::format("{} active objects at {}; give more of the path", found.size(), path);
        return nullptr;
    }
    return found.front();
}

}  // namespace

std::optional<engine::Vector2> ScriptTarget::PressPoint(const std::string& path, std::string& error) {
    engine::GameObject* object = FindOne(path, error);
    if (!object) return std::nullopt;
    const engine::Transform& t = *object->transform();
    const auto* rect = dynamic_cast<const engine::RectTransform*>(&t);
    // Both the rectangle's centre and the zero vector used without one are points in the object's
    // local space.
    const auto point = engine::Canvas::LocalToScreenPoint(t, rect ? rect->rect().center() : engine::Vector2{});
    if (!point) {
        error = "no way to the screen from " + path;
        return std::nullopt;
    }
    // A tap there would land on nothing: a button laid out off the screen is a fault to report.
    if (point->x < 0 || point->y < 0 || point->x >= static_cast<float>(engine::Screen::width()) ||
        point->y >= static_cast<float>(engine::Screen::height())) {
        // The accepted range is half open: on a screen 720 wide, x = 719.5 passes and x = 720 is
        // refused.
        error = fmt::format("{} lies off the screen, at {:.0f},{:.0f}", path, point->x, point->y);
        return std::nullopt;
    }
    return point;
}

namespace {

// Puts each ancestor's name in front up to the root, giving the slash form that FindActive splits.
std::string FullPath(const engine::GameObject* o) {
    std::string out = o->name();
    for (o = o->parent(); o; o = o->parent()) out = o->name() + "/" + out;
    return out;
}

// Applies the same filter as Collect, so objects that a lookup would skip are not listed.
void ListActive(const engine::GameObject* o, std::vector<std::string>& out) {
    if (!o->activeInHierarchy() || o->destroyPending()) return;
    out.push_back(FullPath(o));
    for (size_t i = 0; i < o->childCount(); ++i) ListActive(o->child(i), out);
}

}  // namespace

std::optional<std::vector<std::string>> ScriptTarget::TreeAt(const std::string& path, std::string& error) {
    engine::GameObject* object = FindOne(path, error);
    if (!object) return std::nullopt;
    std::vector<std::string> out;
    ListActive(object, out);
    return out;
}

// A text component that shows an empty string is still a success; only a missing component is an
// error.
std::optional<std::string> ScriptTarget::TextAt(const std::string& path, std::string& error) {
    engine::GameObject* object = FindOne(path, error);
    if (!object) return std::nullopt;
    if (const auto* text = object->GetComponentInChildren<engine::Text>()) return text->text();
    error = "no active text at or below " + path;
    return std::nullopt;
}

// Takes the extremes of all four converted corners, so a rotated rectangle yields the upright box
// around it. Unlike PressPoint, it accepts positions off the screen.
std::optional<std::array<float, 4>> ScriptTarget::BoundsAt(const std::string& path, std::string& error) {
    engine::GameObject* object = FindOne(path, error);
    if (!object) return std::nullopt;
    const auto* rect = dynamic_cast<const engine::RectTransform*>(object->transform());
    if (!rect) {
        error = path + " has no rectangle";
        return std::nullopt;
    }
    const engine::Rect r = rect->rect();
    // Starts inside out so that the first corner replaces all four values: a corner at 100,200
    // gives 100, 200, 100, 200.
    std::array<float, 4> out{1e9f, 1e9f, -1e9f, -1e9f};
    for (engine::Vector2 corner : {engine::Vector2{r.x, r.y}, engine::Vector2{r.x + r.width, r.y + r.height},
                                   engine::Vector2{r.x, r.y + r.height}, engine::Vector2{r.x + r.width, r.y}}) {
        const auto p = engine::Canvas::LocalToScreenPoint(*rect, corner);
        if (!p) {
            error = "no way to the screen from " + path;
            return std::nullopt;
        }
        out = {std::min(out[0], p->x), std::min(out[1], p->y), std::max(out[2], p->x), std::max(out[3], p->y)};
    }
    return out;
}

// With any other clock this only warns; Step gets no result back, so the run is not marked failed.
void ScriptTarget::AdvanceClock(double seconds) {
    if (auto* manual = dynamic_cast<engine::ManualClock*>(&engine::Clock::Current())) {
        manual->Advance(seconds);
        spdlog::info("script: the clock moved on {} s", seconds);
    } else {
        spdlog::warn("script: clock needs --start-time or --utc-offset; the system clock cannot move");
    }
}

// current_ points into script_, so the script must not change while a drag is running.
void ScriptDriver::Step(float elapsed, ScriptTarget& target) {
    const float scale = target.LayoutScale();
    auto px = [scale](float v) { return v * scale; };

    // Work left over from an earlier frame.
    switch (phase_) {
        case Phase::Waiting:
            left_ -= elapsed;
            // The small tolerance keeps float rounding in the summed frame times from costing an
            // extra frame. Once the wait is over, the next commands run in this same frame.
            if (left_ > 1e-6f) return;
            phase_ = Phase::Idle;
            break;
        case Phase::TapUp:
            // Uses the stored pixels, so the release lands where the press did even if the layout
            // scale has changed since.
            target.PointerUp(tapAt_.x, tapAt_.y);
            phase_ = Phase::Idle;
            break;
        case Phase::Dragging: {
            dragTime_ += elapsed;
            // t is the share of the drag done: 0.25 s into a 0.5 s drag gives 0.5, so x from 100
            // to 300 is at 200. A drag without duration goes straight to its end, which also
            // avoids dividing by zero.
            const float t = current_->seconds <= 0 ? 1.0f : std::min(1.0f, dragTime_ / current_->seconds);
            const float x = current_->x1 + (current_->x2 - current_->x1) * t;
            const float y = current_->y1 + (current_->y2 - current_->y1) * t;
            target.PointerMove(px(x), px(y));
            // Until the end is reached, later commands are held back; at the end the last move
            // comes before the release at the same point.
            if (t < 1.0f) return;
            target.PointerUp(px(current_->x2), px(current_->y2));
            phase_ = Phase::Idle;
            break;
        }
        case Phase::Idle: break;
    }

    const auto& commands = script_.commands();
    while (next_ < commands.size()) {
        // next_ moves on before the command runs, so a command that returns is not run again. In
        // the switch, break goes on to the next command in this frame, while return leaves it for
        // a later call.
        const ScriptCommand& c = commands[next_++];
        current_ = &c;
        spdlog::debug("script line {}", c.line);
        switch (c.kind) {
            case ScriptCommand::Kind::Wait:
                // A wait of zero or less takes no frame.
                if (c.seconds <= 0) continue;
                left_ = c.seconds;
                phase_ = Phase::Waiting;
                return;
            case ScriptCommand::Kind::Tap:
                tapAt_ = {px(c.x1), px(c.y1)};
                target.PointerDown(tapAt_.x, tapAt_.y);
                phase_ = Phase::TapUp;
                return;
            case ScriptCommand::Kind::Press: {
                std::string error;
                const auto at = target.PressPoint(c.text, error);
                if (!at) {
                    spdlog::error("script line {}: press: {}", c.line, error);
                    // phase_ stays Idle, so no release follows a press that never happened.
                    failed_ = true;
                    break;
                }
                spdlog::info("script: press {} at {:.0f},{:.0f}", c.text, at->x, at->y);
                // PressPoint already answers in screen pixels, so the layout scale is not applied.
                tapAt_ = *at;
                target.PointerDown(tapAt_.x, tapAt_.y);
                phase_ = Phase::TapUp;
                return;
            }
            case ScriptCommand::Kind::Text: {
                std::string error;
                if (const auto text = target.TextAt(c.text, error)) {
                    spdlog::info("script: text at {}: \"{}\"", c.text, *text);
                } else {
                    spdlog::error("script line {}: text: {}", c.line, error);
                    failed_ = true;
                }
                break;
            }
            case ScriptCommand::Kind::Tree: {
                std::string error;
                if (const auto paths = target.TreeAt(c.text, error)) {
                    for (const std::string& path : *paths) spdlog::info("script: tree {}", path);
                } else {
                    spdlog::error("script line {}: tree: {}", c.line, error);
                    failed_ = true;
                }
                break;
            }
            case ScriptCommand::Kind::Bounds: {
                std::string error;
                if (const auto b = target.BoundsAt(c.text, error)) {
                    spdlog::info("script: bounds of {}: {:.1f} {:.1f} {:.1f} {:.1f} on {}x{}", c.text, (*b)[0], (*b)[1],
                                 (*b)[2], (*b)[3], engine::Screen::width(), engine::Screen::height());
                } else {
                    spdlog::error("script line {}: bounds: {}", c.line, error);
                    failed_ = true;
                }
                break;
            }
            case ScriptCommand::Kind::Drag:
                target.PointerDown(px(c.x1), px(c.y1));
                // The first move comes on the next call, which counts its own elapsed time first.
                dragTime_ = 0;
                phase_ = Phase::Dragging;
                return;
            case ScriptCommand::Kind::Key:
                // Escape has its own call on the target, and ctrl and shift are dropped for it.
                if (c.key == engine::Key::Escape)
                    target.BackKey();
                else
                    target.PressKey(c.key, c.ctrl, c.shift);
                break;
            case ScriptCommand::Kind::Type: target.TypeText(c.text); break;
            case ScriptCommand::Kind::Background: target.Background(); break;
            case ScriptCommand::Kind::Foreground: target.Foreground(); break;
            case ScriptCommand::Kind::Resize: target.Resize(c.width, c.height); break;
            case ScriptCommand::Kind::Screenshot: target.Screenshot(c.text); return;
            // Ends only this frame's commands; if Step is called again, it goes on with whatever
            // follows quit.
            case ScriptCommand::Kind::Quit: target.Quit(); return;
            case ScriptCommand::Kind::Clock: target.AdvanceClock(c.seconds); break;
        }
    }
}

}  // namespace fernhollow
