/*
 * Runs a small state machine from Update: Begin snapshots the table and asks the solver, the
 * asking phase polls for the matching answer, and the playing phase hands the line's moves one by
 * one to MovePlayer. Begin raises the game state's autoPlaying flag and Stop lowers it, unless the
 * game is won. A new touch sets stopping_, which holds the demo still until the pointer is lifted
 * and Stop can run.
 */
#include "game/DemoPlayer.h"

#include <spdlog/spdlog.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/storage/ScreenTemplate.h"
#include "engine/ui/EventSystem.h"
#include "game/GameControl.h"
#include "game/MovePlayer.h"
#include "game/TableSnapshot.h"
#include "game/WinnableWatch.h"
#include "presentation/UIGameTipBox.h"
#include "settings/GameSetting.h"
#include "settings/PlayOptions.h"
#include "table/MoveRule.h"

namespace VantorGame {

namespace {

// Without an application this stays 0, so the comparison in Update sees no new touch.
double LastTouch() {
    engine::Application* app = engine::Application::Instance();
    return app ? app->Service<engine::EventSystem>().lastPointerTime() : 0;
}

bool Touching() {
    engine::Application* app = engine::Application::Instance();
    return app && app->Service<engine::EventSystem>().pointerDown();
}

}  // namespace

DemoPlayer::DemoPlayer() = default;
DemoPlayer::~DemoPlayer() = default;

void DemoPlayer::Start() {
    current_ = this;
    // The new-game menu's row of the solver's actions, above its box; shown only with the option.
    for (UIGameTipBox* menu : gameObject()->GetComponentsInChildren<UIGameTipBox>(true)) {
        engine::GameObject* box = menu->gameObject()->FindChild("Sheet/Box");
        if (box && !box->FindChild("Aids") && !engine::ScreenTemplate::Instantiate(kMenuRow, box))
            spdlog::error("fernhollow: the menu's row \"{}\" cannot be made", kMenuRow);
    }
}

void DemoPlayer::OnDestroy() {
    watch_.reset();
    // Another player may have started since and taken the pointer over; it must not be cleared
    // then.
    if (current_ == this) current_ = nullptr;
}

bool DemoPlayer::Begin() {
    GameControl* ctrl = GameControl::gameControl();
    MoveRule* rule = MoveRule::Instance();
    // Other automatic play is refused too: it shares the autoPlaying flag, which this demo's Stop
    // would lower under it.
    if (!ctrl || !rule || Running() || ctrl->gameInit() || ctrl->isWin() || ctrl->autoPlaying() || ctrl->Dealing())
        return false;
    if (!watch_) watch_ = std::make_unique<WinnableWatch>(kBudget);
    const GameSetting* setting = GameSetting::Instance();
    const int draw = setting && setting->cardMode == 3 ? 3 : 1;
    generation_ = watch_->Ask(TableSnapshot::Take(rule->allCardSlot).ToSolverTable(), draw);
    phase_ = Phase::asking;
    // The touch that started the demo is recorded as already seen; otherwise the first Update
    // would take it for a stop.
    touchSeen_ = LastTouch();
    ctrl->state().autoPlaying = true;  // the player's taps wait until the demo ends
    spdlog::info("fernhollow: the demo asks the solver for a line");
    return true;
}

void DemoPlayer::Stop() {
    if (!Running()) return;
    phase_ = Phase::idle;
    stopping_ = false;
    line_.clear();
    if (watch_) watch_->Forget();
    if (GameControl* ctrl = GameControl::gameControl(); ctrl && !ctrl->isWin()) ctrl->state().autoPlaying = false;
}

void DemoPlayer::Update() {
    if (!Running()) return;
    GameControl* ctrl = GameControl::gameControl();
    // Checked before the line is used, because a new deal replaces the cards that the line was
    // computed for.
    if (!ctrl || ctrl->isWin() || ctrl->Dealing()) {
        Stop();
        return;
    }
    // The touch that stops the demo is the demo's: the table takes no taps until it is lifted.
    if (LastTouch() != touchSeen_) {
        touchSeen_ = LastTouch();
        if (!stopping_) spdlog::info("fernhollow: the demo stops at a touch");
        stopping_ = true;
    }
    if (stopping_) {
        if (!Touching()) Stop();
        return;
    }
    if (phase_ == Phase::asking) {
        auto answer = watch_->Poll();
        // An answer to an earlier request carries another generation and is dropped; polling goes
        // on in the next frame.
        if (!answer || answer->generation != generation_) return;
        if (answer->verdict != WinnableWatch::Verdict::won) {
            spdlog::info("fernhollow: the solver has no winning line for the demo");
            Stop();
            return;
        }
        line_ = std::move(answer->line);
        next_ = 0;
        nextAt_ = engine::Time::time();
        phase_ = Phase::playing;
        spdlog::info("fernhollow: the demo plays a line of {} moves", line_.size());
        return;
    }
    if (engine::Time::time() < nextAt_) return;
    if (next_ >= line_.size()) {
        Stop();
        return;
    }
    const Solver::GameMove m = line_[next_++];
    // Counted from now, not from the previous due time, so a slow frame delays later moves instead
    // of bunching them. At time 10 with a pace of 1 the next move is due at 10.35.
    nextAt_ = engine::Time::time() + kStepSeconds * PlayOptions::FlightPace();
    if (!MovePlayer::Play(*ctrl, m.from, m.to, m.count)) {
        Stop();
        return;
    }
    if (ctrl->isWin()) {
        spdlog::info("fernhollow: the demo has won the deal");
        // Stop is not needed here: stopping_ is known to be false at this point, and the next
        // answer replaces line_ and next_.
        phase_ = Phase::idle;
    }
}

}  // namespace VantorGame
