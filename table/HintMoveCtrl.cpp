/*
 * Plays a hint as a small state machine that OnUpdate advances by one state per call: show_frame,
 * a pause, the glide, another pause, then hide_all and the callback. HintMove sets up cards,
 * targets and callback, and sourceSlot must be set before it, since the targets come from that
 * pile. Pauses go through SetState, which parks the next state in delayState until the clock
 * reaches tickCount.
 */
#include "table/HintMoveCtrl.h"

#include <cmath>
#include <limits>

#include <spdlog/spdlog.h>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "settings/PlayOptions.h"
#include "table/CardBase.h"
#include "table/CardSlot.h"

namespace VantorGame {

using engine::Vector3;

namespace {
// Moves t toward to by at most step; true once it stands exactly on to. Arrival is not a distance
// check: the table's world units are small (0.0015625 a layout unit), so any fixed radius would
// stop the glide short of its place.
bool StepToward(engine::Transform* t, Vector3 to, float step) {
    const Vector3 d = to - t->position();
    const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // Also covers a length of zero, so the division below never meets it.
    if (length <= step) {
        t->SetPosition(to);
        return true;
    }
    t->SetPosition(t->position() + d * (step / length));
    return false;
}
}  // namespace

void HintMoveCtrl::Set(const std::vector<CardBase*>& cards) {
    // Clear also resets speed to 0, which makes the next glide measure its own distance.
    Clear();
    for (size_t i = 0; i < cards.size(); ++i) {
        cards[i]->SetDepth(depth + static_cast<int>(i));
        cardList.push_back(cards[i]);
    }
}

void HintMoveCtrl::Clear() {
    cardList.clear();
    movePosition.clear();
    speed = 0;
    state = State::none;
}

void HintMoveCtrl::HintMove(const std::vector<CardBase*>& cards, engine::GameObject* hint, Callback callback) {
    // Must come first: Set clears movePosition and state, which are filled in below.
    Set(cards);
    finCallback = std::move(callback);
    hintGo = hint;
    movePosition = sourceSlot ? sourceSlot->GetEmptyPosition(static_cast<int>(cards.size())) : std::vector<Vector3>{};
    if (!movePosition.empty()) {
        hintMovePosition = movePosition.front();
        // The frame aims at the middle of the fanned cards: with the first at y 2.0 and the last
        // at 1.4, it goes to 1.7.
        hintMovePosition.y -= std::abs(movePosition.back().y - movePosition.front().y) / 2;
    }
    state = State::show_frame;
}

int64_t HintMoveCtrl::GetTickCount() { return static_cast<int64_t>(engine::Clock::Current().RealSeconds() * 1000.0); }

void HintMoveCtrl::SetState(State s, int64_t delay) {
    // The pace scales the pause: 500 ms at pace 0.5 becomes 250 ms, and at pace 0 the state
    // changes at once.
    delay = static_cast<int64_t>(static_cast<float>(delay) * PlayOptions::FlightPace());
    if (delay > 0) {
        delayState = s;
        tickCount = GetTickCount() + delay;
        state = State::delay;
    } else {
        state = s;
    }
}

void HintMoveCtrl::OnUpdate() {
    switch (state) {
        case State::show_frame: SetState(State::hint_move, 500); break;
        case State::hint_move: {
            spdlog::trace("fernhollow: MoveCardCtrl OnUpdate cardList.Count = {}, movePosition.Count = {}",
                          cardList.size(), movePosition.size());
            if (cardList.empty() || movePosition.empty()) break;
            if (speed == 0) {
                const float distance =
                    std::sqrt(Vector3::SqrDistance(cardList.front()->GetPosition(), movePosition.front()));
                spdlog::trace("fernhollow: distance = {}", distance);
                const float pace = PlayOptions::FlightPace();
                // At pace 1 the speed is 2.34375 times the distance per second, so the first card
                // needs about 0.43 s however far it goes; pace 0.5 halves that. A pace of 0 gives
                // a step so large that the cards land at once.
                speed = pace > 0 ? distance * 300 * 0.0078125f / pace : std::numeric_limits<float>::max();
            }
            const float step = speed * engine::Time::deltaTime();
            bool all = true;
            // No early exit here: every card must take its step in each frame, even after one has
            // fallen short.
            for (size_t i = 0; i < cardList.size() && i < movePosition.size(); ++i)
                if (!StepToward(cardList[i]->transform(), movePosition[i], step)) all = false;
            if (hintGo) StepToward(hintGo->transform(), hintMovePosition, step);
            if (all) SetState(State::hide_all, 500);
            break;
        }
        case State::hide_all: {
            // The callback is copied and called after Clear, so it can start another hint without
            // having that hint's state wiped or its own function replaced while it runs.
            Callback done = finCallback;
            Clear();
            if (done) done(State::hint_move);
            break;
        }
        case State::delay:
            if (GetTickCount() >= tickCount) state = delayState;
            break;
        case State::none: break;
    }
}

}  // namespace VantorGame
