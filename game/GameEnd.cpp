/*
 * Judges how the game stands and acts on it: won, ready to be finished automatically, or stuck.
 * CheckGameWin books a win once through OnWin, which hands over to the victory screen or schedules
 * the next deal. CheckGamePoint offers automatic completion, whose routine plays cards until
 * CheckGameWin succeeds, and otherwise passes on to the dead-end check. The flags isWin,
 * autoPlaying and deadEndTold in the shared GameState keep these paths from interrupting or
 * repeating one another.
 */
#include "game/GameEnd.h"

#include <memory>
#include <string>

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/routines/RoutineWait.h"
#include "engine/routines/Routines.h"
#include "engine/routines/SecondsScheduler.h"
#include "game/CardSolvableRound.h"
#include "game/DealFlow.h"
#include "game/GameControl.h"
#include "game/GameState.h"
#include "game/SolvableData.h"
#include "game/UIAutoComplete.h"
#include "game/UIHint.h"
#include "presentation/MessageDefine.h"
#include "presentation/UIControl.h"
#include "presentation/UIMessageBox.h"
#include "sdk/bus/GAEvent.h"
#include "sdk/bus/Messenger.h"
#include "sdk/bus/UmengEvent.h"
#include "settings/GameSetting.h"
#include "stats/DataStatistics.h"
#include "stats/Stats.h"
#include "stats/TotalStats.h"
#include "stats/UIGameWin.h"
#include "table/CardAnchor.h"
#include "table/CardBase.h"
#include "table/CardDeck.h"
#include "table/CardDraw.h"
#include "table/CardSite.h"
#include "table/MoveCardCtrl.h"
#include "table/MoveHistory.h"
#include "table/MoveRule.h"

namespace VantorGame {

// The game is won when all four sites show rank 13 on top; since sites are built up in rank order,
// their top cards are enough to tell. An empty site, or a table not yet built, gives false. Once
// won, further calls return true without booking anything again.
bool GameEnd::CheckGameWin() {
    if (state_.isWin) return true;
    if (state_.cardSiteList.size() != 4) return false;
    for (CardSite* site : state_.cardSiteList) {
        const CardBase* top = site->GetTopCard();
        if (!top || top->rank != 13) return false;
    }
    // Set before the broadcast, so a listener that asks again gets true at once instead of
    // starting a second win.
    state_.isWin = true;
    state_.autoPlaying = false;
    Messenger::Broadcast(MessageDefine::FINISH_GAME);
    if (state_.uiAutoComplete && state_.uiAutoComplete->IsShow()) state_.uiAutoComplete->Show(false, nullptr);
    const int id = ctrl_.LevelId();
    UmengEvent::UmengOnEvent(DealFlow::ByKind(id, UmengEvent::GAME_SUCCESS_NORMAL, UmengEvent::GAME_SUCCESS_DAILY,
                                              UmengEvent::GAME_SUCCESS_RANDOM),
                             ctrl_.LevelIdText());
    const auto complete = engine::AnalyticsClient::ProgressionStatus::Complete;
    if (const CardSolvableRound* round = state_.currentRound.get()) {
        const GAEvent::Deal deal{round->id, round->roundId};
        GAEvent::Get().SendProgression(complete, GAEvent::LevelGroup(id), &deal);
    } else {
        GAEvent::Get().SendProgression(complete, GAEvent::LevelGroup(id), nullptr);
    }
    // Comes after the analytics above, because OnWin clears the currentRound they read.
    OnWin();
    return true;
}

// Exactly one of two paths books the win: the victory screen through its hooks, or the branch
// without a screen. Both read the finished round, so it is released only at the end.
void GameEnd::OnWin() {
    const std::string level = ctrl_.LevelIdText();  // before the progress record forgets the last deal
    const CardSolvableRound* round = state_.currentRound.get();
    const bool daily = round && round->roundType == CardSolvableRound::RoundType::daily;
    DataStatistics& progress = DataStatistics::Get();
    if (progress.IsNewPlayer()) progress.SetWinResult(daily);
    Stats& stats = Stats::Get();
    GameControl& ctrl = ctrl_;
    if (UIGameWin* win = VictoryScreen()) {
        // The victory screen books the win and leads on to the next game.
        UIGameWin::WonGame& game = win->wonGame;
        game.daily = state_.gameType == GameState::GameType::daily;
        game.date = state_.gameDateTime;
        // Converted by number, so DealSource and LevelType have to list their values in the same
        // order.
        game.source = static_cast<UIGameWin::DealSource>(static_cast<int>(state_.levelType));
        // Only a round of the normal type carries a winning id; a daily round, another type or no
        // round at all gives -1.
        game.winningID =
            round && round->roundType == CardSolvableRound::RoundType::normal ? SolvableData::winningID : -1;
        // The screen is reused after the first win, so the game's data and hooks are filled anew
        // each time, before Show and SetData. The hooks keep a reference to the controller, under
        // whose object the screen is made.
        UIGameWin::Hooks& hooks = win->hooks;
        hooks.clearSavedGame = [&ctrl] { ctrl.SetEmptyHistory(); };
        hooks.hideCards = [&ctrl] { ctrl.ShowCards(false); };
        hooks.refreshDailyTip = [&ctrl] { ctrl.ShowDailyBottomTip(); };
        hooks.openCalendar = [&ctrl] { ctrl.OpenDailyCalendar(); };
        hooks.startNewGame = [&ctrl] { ctrl.StartNewGame(true); };
        hooks.startRandomGame = [&ctrl] { ctrl.StartRandomGame(); };
        hooks.askRate = [&ctrl] { ctrl.ShowRate(); };
        // May be null, so the banner hooks test it when they are called.
        UIControl* screens = state_.uiControl;
        hooks.showBanner = [screens] {
            if (screens) screens->ShowBanner();
        };
        hooks.hideBanner = [screens] {
            if (screens && screens->onBanner) screens->onBanner(false);
        };
        win->Show(true);
        win->SetData();
    } else {
        // Without the screen the win is booked here and the next deal follows.
        stats.Pause();
        stats.SetWin();
        TotalStats::Get().SetGameStats(GameSetting::Get().cardMode, true, stats.score, stats.moves, stats.timeElapse);
        ctrl.SetEmptyHistory();
        // Copied now, so a change of deal source during the wait does not alter what follows this
        // win. The tag lets ResetTable cancel the wait when another game is laid out first.
        const GameState::LevelType next = state_.levelType;
        engine::SecondsScheduler::WaitFor(
            GameControl::kNextDealAfterWin,
            [&ctrl, next] {
                if (next == GameState::LevelType::RandomLevel)
                    ctrl.StartRandomGame();
                else
                    ctrl.StartNewGame(true);
            },
            ctrl.gameObject(), GameState::kNextDealTag);
    }
    spdlog::info("fernhollow: game won: {}, score {}, moves {}, time {}", level, stats.score, stats.moves,
                 Stats::FormatElapsed(stats.timeElapse));
    // The local round points into this, so it may be cleared only after its last use. From here
    // LevelId falls back to the last recorded deal.
    state_.currentRound = nullptr;
}

// Finds the screen of an earlier win under the controller's object, or makes it. A null result
// sends OnWin down its path without a screen.
UIGameWin* GameEnd::VictoryScreen() {
    engine::GameObject* owner = ctrl_.gameObject();
    if (engine::GameObject* made = owner->FindChild(GameControl::kVictoryScreen))
        return made->GetComponent<UIGameWin>();
    return UIDialog::Create<UIGameWin>(owner, GameControl::kVictoryScreen);
}

// Ready means that no column holds a face-down card and, unless cardMode is 1, that the stock is
// empty with at most one card drawn. With cardMode 3, an empty stock and one drawn card are ready;
// two drawn cards are not.
bool GameEnd::CheckGamePoint() {
    if (state_.isWin || state_.autoPlaying) return false;
    bool ready = true;
    for (CardAnchor* column : state_.cardAnchorList)
        if (column->HaveUnflipCard()) ready = false;
    if (ready) {
        const bool drawOne = GameSetting::Get().cardMode == 1;
        ready = drawOne ||
                (state_.cardDeck && state_.cardDeck->Count() == 0 && state_.cardDraw && state_.cardDraw->Count() < 2);
    }
    if (ready) spdlog::debug("fernhollow: Reach game point!!!!!!!!");
    // Checked even when there is no prompt to show.
    if (!ready) CheckDeadEnd();
    UIAutoComplete* prompt = state_.uiAutoComplete;
    if (!prompt) return ready;
    // A table that stops being ready, for instance after an undo, takes the prompt away. A prompt
    // already showing is left alone, so repeated checks do not open it again.
    if (!ready)
        prompt->Show(false, nullptr);
    else if (!prompt->IsShow())
        prompt->Show(true, [this](bool accepted) {
            if (accepted) StartAutoPlaying();
        });
    return ready;
}

// Schedules the message once for each dead end. deadEndTold is set when the wait starts, not when
// the box appears, so further checks do not queue another; a move other than turning the stock
// clears it.
void GameEnd::CheckDeadEnd() {
    const MoveRule* rule = MoveRule::Instance();
    if (!rule || state_.gameInit || state_.dealing) return;
    if (rule->HasMoveBesidesStock()) {
        state_.deadEndTold = false;
        return;
    }
    if (state_.deadEndTold) return;
    state_.deadEndTold = true;
    engine::SecondsScheduler::WaitFor(
        kDeadEndSeconds, [this] { TellDeadEnd(); }, ctrl_.gameObject(), GameState::kDeadEndTag);
}

void GameEnd::TellDeadEnd() {
    const MoveRule* rule = MoveRule::Instance();
    // A move, an undo or a new deal in between: the table is looked at again on the next move.
    if (!rule || state_.isWin || state_.autoPlaying || state_.dealing || rule->HasMoveBesidesStock()) {
        // Clearing the flag lets a later check schedule the message again.
        state_.deadEndTold = false;
        return;
    }
    spdlog::info("fernhollow: no move is left but turning the stock");
    UIMessageBox* box = ctrl_.MessageBox();
    // Without a box the flag stays set, so the search is not repeated until another move turns up.
    if (!box) return;
    GameControl& ctrl = ctrl_;
    GameState& state = state_;
    box->Show(
        "no moves left",
        [&ctrl, &state](bool newGame) {
            // Refusing a new game takes back the last move. Accepting keeps to the chosen source,
            // so a random game is followed by a random one.
            if (!newGame)
                ctrl.UndoMove();
            else if (state.levelType == GameState::LevelType::RandomLevel)
                ctrl.StartRandomGame();
            else
                ctrl.StartNewGame(true);
        },
        "new game", "undo");
}

// The flag is raised before the routine starts, so CheckGamePoint and a pending dead-end message
// stay quiet from the first automatic move.
void GameEnd::StartAutoPlaying() {
    state_.autoPlaying = true;
    if (state_.uiHint) state_.uiHint->Show(false);
    engine::Routines::Start(ctrl_.gameObject(), AutoPlay(), "auto_playing");
}

// Plays one card at a time. Each pass first lets the flying card land, then tests for a win, then
// tries the drawn card, then the columns, and turns the stock only when none of these can go to a
// site.
engine::Routine GameEnd::AutoPlay() {
    if (state_.isWin) co_return;
    MoveRule& rule = MoveRule::Get();
    GameState& state = state_;
    // The move is recorded and the card changes piles at once; only its flight takes time. The
    // site is refreshed when the card lands, the pile it left straight away.
    auto flyToSite = [&state](CardSlot* from, CardBase* card, CardSlot* site) {
        MoveHistory::Get().Add(Move::CreateMove(from->anchorIndex, site->anchorIndex, 1, false, 0, false, -1, true));
        auto mover = std::make_unique<MoveCardCtrl>(site);
        mover->speedRate = 2;
        from->PopCards(1);
        from->SetRefresh();
        card->SetHighestDepth();
        site->AddCards({card}, -1);
        mover->SmartMove({card}, [site](MoveCardCtrl::State) { site->SetRefresh(); });
        state.movingList.push_back(std::move(mover));
    };
    while (true) {
        if (!state.movingList.empty()) {
            MoveCardCtrl* first = state.movingList.front().get();
            first->OnUpdate();
            co_await engine::NextFrame();
            // Other code may change the list while the routine waits for the frame, so the mover's
            // state is read only once it is known to be still at the front.
            if (!state.movingList.empty() && state.movingList.front().get() == first &&
                first->state == MoveCardCtrl::State::none)
                state.movingList.erase(state.movingList.begin());
            continue;
        }
        // Reached only with no card in flight, so the last king has landed before the win is
        // announced.
        if (CheckGameWin()) co_return;
        if (CardBase* top = state.cardDraw->GetTopCard()) {
            CardSlot* site = nullptr;
            if (rule.SmartMoveSite(top, state.cardDraw, site) && site) {
                flyToSite(state.cardDraw, top, site);
                spdlog::debug("fernhollow: DoAutoPlaying SmartMoveSite = {}", top->ToString());
            }
        }
        spdlog::trace("fernhollow: loop DoAutoPlaying 3");
        if (!state.movingList.empty()) continue;
        for (CardAnchor* column : state.cardAnchorList) {
            CardBase* top = column->GetTopCard();
            CardSlot* site = nullptr;
            if (top && rule.SmartMoveSite(top, column, site) && site) {
                flyToSite(column, top, site);
                // One card per pass: the next choice is made after this one has landed, against
                // the sites as they then stand.
                break;
            }
        }
        if (!state.movingList.empty()) continue;
        if (state.cardDeck->Count() == 0)
            state.cardDeck->OnPress();
        else
            state.cardDeck->OnTapCard(state.cardDeck->GetTopCard());
        // A pass that found no card to play still gives up the frame here; without it the loop
        // could spin without yielding.
        co_await engine::NextFrame();
        // The game may have been won elsewhere during the wait.
        if (state.isWin) co_return;
    }
}

}  // namespace VantorGame
