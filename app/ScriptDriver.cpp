#include "app/ScriptDriver.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/core/Clock.h"

namespace fernhollow {

void ScriptTarget::AdvanceClock(double seconds) {
    if (auto* manual = dynamic_cast<engine::ManualClock*>(&engine::Clock::Current())) {
        manual->Advance(seconds);
        spdlog::info("script: the clock moved on {} s", seconds);
    } else {
        spdlog::warn("script: clock needs --start-time or --utc-offset; the system clock cannot move");
    }
}

void ScriptDriver::Step(float elapsed, ScriptTarget& target) {
    const float scale = target.LayoutScale();
    auto px = [scale](float v) { return v * scale; };

    // Work left over from an earlier frame.
    switch (phase_) {
        case Phase::Waiting:
            left_ -= elapsed;
            if (left_ > 1e-6f) return;
            phase_ = Phase::Idle;
            break;
        case Phase::TapUp:
            target.PointerUp(px(current_->x1), px(current_->y1));
            phase_ = Phase::Idle;
            break;
        case Phase::Dragging: {
            dragTime_ += elapsed;
            const float t = current_->seconds <= 0 ? 1.0f : std::min(1.0f, dragTime_ / current_->seconds);
            const float x = current_->x1 + (current_->x2 - current_->x1) * t;
            const float y = current_->y1 + (current_->y2 - current_->y1) * t;
            target.PointerMove(px(x), px(y));
            if (t < 1.0f) return;
            target.PointerUp(px(current_->x2), px(current_->y2));
            phase_ = Phase::Idle;
            break;
        }
        case Phase::Idle: break;
    }

    const auto& commands = script_.commands();
    while (next_ < commands.size()) {
        const ScriptCommand& c = commands[next_++];
        current_ = &c;
        spdlog::debug("script line {}", c.line);
        switch (c.kind) {
            case ScriptCommand::Kind::Wait:
                if (c.seconds <= 0) continue;
                left_ = c.seconds;
                phase_ = Phase::Waiting;
                return;
            case ScriptCommand::Kind::Tap:
                target.PointerDown(px(c.x1), px(c.y1));
                phase_ = Phase::TapUp;
                return;
            case ScriptCommand::Kind::Drag:
                target.PointerDown(px(c.x1), px(c.y1));
                dragTime_ = 0;
                phase_ = Phase::Dragging;
                return;
            case ScriptCommand::Kind::Key: target.BackKey(); break;
            case ScriptCommand::Kind::Background: target.Background(); break;
            case ScriptCommand::Kind::Foreground: target.Foreground(); break;
            case ScriptCommand::Kind::Resize: target.Resize(c.width, c.height); break;
            case ScriptCommand::Kind::Screenshot: target.Screenshot(c.text); return;
            case ScriptCommand::Kind::Quit: target.Quit(); return;
            case ScriptCommand::Kind::Clock: target.AdvanceClock(c.seconds); break;
        }
    }
}

}  // namespace fernhollow
