/*
 * Runs a game from the choice of a deal to the laid-out table, and lays the same deal out again on
 * request. The Start methods pick a round and set the kind of game; StartDeal then replaces any
 * running deal with the Deal routine, which waits for the advertisement, clears the table,
 * shuffles, animates and saves. Deal stores each pile under its type name as a snapshot, and
 * Restart reads those same keys back. The dealing and autoPlaying flags in the shared state are
 * set while either routine works and cleared when it is done.
 */
#include "game/DealFlow.h"

#include <spdlog/spdlog.h>

#include "engine/routines/RoutineWait.h"
#include "engine/routines/Routines.h"
#include "engine/routines/SecondsScheduler.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/CardSolvableRound.h"
#include "game/GameControl.h"
#include "game/GameState.h"
#include "game/MainScreenBars.h"
#include "game/SavedGame.h"
#include "game/SolvableData.h"
#include "game/UIAutoComplete.h"
#include "game/UIHint.h"
#include "presentation/MessageDefine.h"
#include "presentation/Utils.h"
#include "sdk/ads/InterstitalController.h"
#include "sdk/bus/GAData.h"
#include "sdk/bus/GAEvent.h"
#include "sdk/bus/Messenger.h"
#include "sdk/bus/UmengEvent.h"
#include "settings/GameSetting.h"
#include "settings/PlayOptions.h"
#include "stats/DataStatistics.h"
#include "stats/ScoreStats.h"
#include "stats/Stats.h"
#include "stats/TotalStats.h"
#include "table/CardAnchor.h"
#include "table/CardBase.h"
#include "table/CardDeck.h"
#include "table/DealCardsAni.h"
#include "table/MoveCardCtrl.h"
#include "table/MoveHistory.h"
#include "table/MoveRule.h"

namespace VantorGame {

namespace {

engine::LocalDate LocalToday() { return engine::Clock::Current().LocalNow(); }

// Whether a column whose top card is `top` takes `card` (one lower, the other colour).
bool ColumnTakes(const CardBase* top, const CardBase* card) {
    // A black 9 takes a red 8, but not a black 8 or a red 7. A null top, meaning an empty column,
    // takes nothing here, not even a king.
    return top && card && top->rank == card->rank + 1 && !CardBase::SameColor(top->suit, card->suit);
}

// The interstitial opportunity before a deal or a restart; ends once the pacing has finished.
engine::Routine WaitForInterstitial() {
    co_await VantorSDK::InterstitalController::Get().WaitForInterstitial(nullptr);
    co_await engine::Until([] { return VantorSDK::InterstitalController::isFinished; });
}

}  // namespace

// Identifiers are split into ranges: below DAILY_BASE normal, from there up to but not including
// RANDOM_BASE daily, and the rest random.
const char* DealFlow::ByKind(int id, const char* normal, const char* daily, const char* random) {
    if (id < SolvableData::DAILY_BASE) return normal;
    if (id < SolvableData::RANDOM_BASE) return daily;
    return random;
}

void DealFlow::ResetGameCounters() {
    GAData& counters = GAData::Get();
    counters.ResetDrawCount();
    counters.ResetStyleCount();
}

// Closes the books on the game being left and opens them for the next. It must run before
// StartDeal, because it judges the old game by isWin, which Deal clears.
void DealFlow::ReadData() {
    ctrl_.ShowCards(true);
    DataStatistics& progress = DataStatistics::Get();
    // Level reports are sent only for new players with at most 150 wins; the difficulty update
    // below does not depend on this.
    const bool reported = progress.IsNewPlayer() && progress.winTimes() <= 150;
    // Leaving an unwon normal game adds DP_UP to the difficulty. The test reads the old gameType,
    // so it has to stay above the line that sets it to normal.
    if (!state_.isWin && state_.gameType == GameState::GameType::normal) {
        progress.UpdateDifficultyPoint(progress.DP_UP);
        if (reported) UmengEvent::UmengFailLevel(progress.GetCurrentLevelId());
    }
    if (reported) UmengEvent::UmengStartLevel(progress.GetCurrentLevelId());
    state_.gameType = GameState::GameType::normal;
    state_.gameDateTime = LocalToday();
    // The seven-day window is checked when it is first read: at the first deal, not at the first
    // win, which may come after midnight.
    ScoreStats::Get().GetTodayHighScore();
    TotalStats::Get().GetTotalStats();
    spdlog::info("fernhollow: firstPlay = {}", GameSetting::Get().firstPlay);
}

void DealFlow::StartNewGame(bool showAd) {
    state_.levelType = GameState::LevelType::WinningLevel;
    ReadData();
    SolvableData& sets = SolvableData::Get();
    const PlayOptions* options = PlayOptions::Instance();
    // A level chosen in the options wins; without one, or without the options object, the round is
    // picked by difficulty points.
    const std::optional<float> chosen = options ? options->ChosenLevel() : std::nullopt;
    std::shared_ptr<CardSolvableRound> round =
        chosen ? sets.GetRoundOfLevel(*chosen) : sets.GetRoundByDp(sets.dic_roundList);
    // showAd controls this broadcast only; Deal waits for the interstitial in either case.
    if (showAd) Messenger::Broadcast(MessageDefine::TOTAL_OPENING);
    // The round is passed as a shared copy, so it is still there for SendStart on the next line.
    StartDeal(round);
    SendStart(round.get());
    if (state_.uiBars) state_.uiBars->DealinfoText(0);
}

void DealFlow::StartRandomGame() {
    state_.levelType = GameState::LevelType::RandomLevel;
    ReadData();
    std::shared_ptr<CardSolvableRound> round = SolvableData::Get().GetRandomRound();
    Messenger::Broadcast(MessageDefine::TOTAL_OPENING);
    StartDeal(round);
    SendStart(round.get());
    if (state_.uiBars) state_.uiBars->DealinfoText(1);
}

// The number is resolved before any state changes, so text that names no deal returns false and
// leaves the current game as it was.
bool DealFlow::StartNumberedGame(std::string_view typed) {
    const std::optional<int> number = SolvableData::ParseDealNumber(typed);
    std::shared_ptr<CardSolvableRound> round = number ? SolvableData::Get().GetRoundByNumber(*number) : nullptr;
    if (!round) {
        spdlog::info("fernhollow: \"{}\" names no deal; nothing is dealt", typed);
        return false;
    }
    // The kind comes from the round that was found, and it sets both the level type and the text
    // in the bar: 1 for random, otherwise 0.
    const bool random = round->roundType == CardSolvableRound::RoundType::Random;
    state_.levelType = random ? GameState::LevelType::RandomLevel : GameState::LevelType::WinningLevel;
    ReadData();
    Messenger::Broadcast("TotalOpening");
    StartDeal(round);
    SendStart(round.get());
    if (state_.uiBars) state_.uiBars->DealinfoText(random ? 1 : 0);
    return true;
}

// This way does not pass through ReadData, which would put the type back to normal and the date
// back to today. The date given may be another day, and only its day of the year selects the
// round.
void DealFlow::StartDailyGame(const engine::LocalDate& dt) {
    ctrl_.ShowCards(true);
    state_.gameType = GameState::GameType::daily;
    state_.gameDateTime = dt;
    spdlog::info("fernhollow: dt.DayOfYear = {}", dt.dayOfYear);
    std::shared_ptr<CardSolvableRound> round = SolvableData::Get().GetDailyRound(dt.dayOfYear);
    Messenger::Broadcast(MessageDefine::TOTAL_OPENING);
    SendStart(round.get());
    StartDeal(round);
    if (state_.uiBars) state_.uiBars->DealinfoText(2);
    state_.levelType = GameState::LevelType::dailyLevel;
}

void DealFlow::SendStart(const CardSolvableRound* round) {
    // Without a round there is no identifier to report, so nothing is sent.
    if (!round) return;
    const GAEvent::Deal deal{round->id, round->roundId};
    GAEvent::Get().SendProgression(engine::AnalyticsClient::ProgressionStatus::Start, GAEvent::LevelGroup(round->id),
                                   &deal);
}

void DealFlow::StartDeal(std::shared_ptr<CardSolvableRound> round) {
    // A deal started while another one runs replaces it.
    engine::Routines::StopTag(GameState::kDealTag);
    engine::Routines::StopTag(DealCardsAni::kRoutineTag);
    // A restart still waiting, or a scheduled first or next deal, would otherwise lay its cards
    // over this one.
    engine::SecondsScheduler::StopTag(GameState::kRestartTag);
    engine::SecondsScheduler::StopTag(GameState::kFirstDealTag);
    engine::SecondsScheduler::StopTag(GameState::kNextDealTag);
    // Set at once and not inside Deal, whose first step may wait a long time for the
    // advertisement.
    state_.dealing = true;
    // The routine takes the round by value, so its share keeps the round alive across all the
    // waits.
    engine::Routines::Start(ctrl_.gameObject(), Deal(std::move(round)), GameState::kDealTag);
}

// A quick screen for promising openings, not a solver: it looks at the top card of each column and
// at the undealt cards. It counts aces, moves between columns and undealt cards that fit on a
// column, and asks for two of the three to be good enough.
bool DealFlow::CheckAble2Win(const std::vector<CardBase*>& rest,
                             const std::vector<std::vector<CardBase*>>& anchorList) {
    std::vector<const CardBase*> tops;
    // An empty column is kept as nullptr so that the indexes still match the columns.
    for (const auto& column : anchorList) tops.push_back(column.empty() ? nullptr : column.back());
    int countAce = 0;
    for (const CardBase* top : tops)
        if (top && top->rank == 1) ++countAce;
    for (const CardBase* c : rest)
        if (c->rank == 1) ++countAce;
    int moveableRowCards = 0;
    for (size_t i = 0; i < tops.size(); ++i)
        for (size_t j = 0; j < tops.size(); ++j)
            if (i != j && ColumnTakes(tops[j], tops[i])) ++moveableRowCards;
    int moveableDeckCards = 0;
    // A card is counted once for each column that takes it, so a red 5 with two black 6s on top
    // adds 2.
    for (const CardBase* c : rest)
        for (const CardBase* top : tops)
            if (ColumnTakes(top, c)) ++moveableDeckCards;
    spdlog::debug("fernhollow: CheckAble2Win countAce = {}, moveableRowCards = {}, moveableDeckCards = {}", countAce,
                  moveableRowCards, moveableDeckCards);
    // Each comparison adds 0 or 1. Six fitting undealt cards, one column move and one ace give 1 +
    // 0 + 1 = 2 and pass; five, one and two give 0 + 0 + 1 = 1 and fail.
    const int held = (moveableDeckCards > 5) + (moveableRowCards > 1) + (countAce > 0);
    return held >= 2;
}

// The old table stays untouched until the advertisement is over; only then is the state reset.
engine::Routine DealFlow::Deal(std::shared_ptr<CardSolvableRound> round) {
    co_await WaitForInterstitial();

    Stats& stats = Stats::Get();
    if (!stats.pause) stats.Pause();
    // The unfinished game is recorded here because the next lines clear the isWin and gameInit
    // flags that this test reads.
    if (!state_.gameInit && !state_.isWin && state_.gameType != GameState::GameType::daily)
        TotalStats::Get().SetGameStats(GameSetting::Get().cardMode, false, 0, 0, 0);

    state_.moving = false;
    state_.isWin = false;
    state_.autoPlaying = true;
    state_.gameInit = false;
    ResetGameCounters();
    stats.Pause();
    stats.Reset();
    state_.movingList.clear();
    if (state_.uiHint) state_.uiHint->Show(false);
    if (state_.uiAutoComplete) state_.uiAutoComplete->Show(false, nullptr);
    ctrl_.ResetTable();
    // A copy is shuffled, so the order of the shared deck does not change.
    std::vector<CardBase*> working = state_.deck;

    // Shuffles until CheckAble2Win accepts the layout. Each failed try gives up the rest of the
    // frame, so a run of bad shuffles does not freeze the screen.
    while (true) {
        Utils::Shuffle(working);
        std::vector<std::vector<CardBase*>> layout;
        size_t next = 0;
        // Column i gets i + 1 cards. With seven columns that is 1 + 2 + ... + 7 = 28, which leaves
        // 24 of a 52-card deck for rest.
        for (size_t i = 0; i < state_.cardAnchorList.size(); ++i) {
            auto& column = layout.emplace_back();
            for (size_t k = 0; k <= i && next < working.size(); ++k) column.push_back(working[next++]);
        }
        const std::vector<CardBase*> rest(working.begin() + static_cast<long>(next), working.end());
        if (CheckAble2Win(rest, layout)) break;
        co_await engine::NextFrame();
    }

    for (CardAnchor* column : state_.cardAnchorList) column->Clear();
    // Held in a member because the animation receives its address, which then stays valid even if
    // this routine is stopped halfway. A null round passes nullptr instead, and the shuffled order
    // alone is used.
    dealRound_ = round ? round->ToDealRound() : DealRound{};
    if (round && !round->HasStockOrder())
        spdlog::info("fernhollow: deal {} does not fix its stock; the stock is shuffled", round->roundId);
    DealCardsAni* animation = state_.dealCardAni;
    animation->StartDeal(working, state_.cardDeck, state_.cardAnchorList, round ? &dealRound_ : nullptr);
    co_await engine::Until([animation] { return animation->finish; });

    for (CardAnchor* column : state_.cardAnchorList) column->SetRefresh();
    state_.cardDeck->SetRefresh();
    engine::PlayerPrefs& store = engine::PlayerPrefs::Instance();
    // The moves of the old game refer to a table that no longer exists, so they go before the new
    // one is saved.
    MoveHistory::Get().Clear();
    // These entries are the restart snapshot. They are written after the animation has finished
    // and the piles are refreshed, so they hold the complete opening layout.
    store.SetString(state_.cardDeck->type, state_.cardDeck->ToJsonString());
    for (CardAnchor* column : state_.cardAnchorList) store.SetString(column->type, column->ToJsonString());
    // The restart snapshot and the new game are committed together, in place of the old game.
    if (!ctrl_.SaveHistory()) store.Save();
    state_.autoPlaying = false;

    co_await engine::NextFrame();
    // Until this line currentRound is still the previous deal, and LevelId and LevelIdText answer
    // for that one.
    state_.currentRound = round;
    state_.dealing = false;
    if (round) {
        if (round->roundType == CardSolvableRound::RoundType::daily) {
            UmengEvent::UmengOnEvent(UmengEvent::GAME_TOTAL_DAILY, round->roundId);
            UmengEvent::UmengOnEvent("game_start_daily", state_.fromDailyNotice ? "notice" : "menu");
            // The mark names the way into this deal only; a later daily deal came from the menu.
            state_.fromDailyNotice = false;
        } else {
            UmengEvent::UmengOnEvent(round->roundType == CardSolvableRound::RoundType::Random
                                         ? UmengEvent::GAME_TOTAL_RANDOM
                                         : UmengEvent::GAME_TOTAL_NORMAL,
                                     round->roundId);
        }
    }
    spdlog::info("fernhollow: dealt {}", round ? round->roundId : std::string("a shuffled deal"));
    // Sent last, so listeners find the round set, the flags cleared and the table saved.
    Messenger::Broadcast(MessageDefine::START_GAME);
}

void DealFlow::RestartGame() {
    // There is nothing to lay out again after a win or before a game has been dealt.
    if (state_.isWin || state_.gameInit) return;
    if (state_.uiAutoComplete && state_.uiAutoComplete->IsShow()) state_.uiAutoComplete->Show(false, nullptr);
    // A hint of the table before points at nothing on the dealt one.
    if (state_.uiHint) state_.uiHint->Show(false);
    // A second request replaces the one still waiting, so the table is laid out once.
    engine::SecondsScheduler::StopTag(GameState::kRestartTag);
    // Both flags are raised before the wait for the advertisement; Restart lowers them whether the
    // snapshot is usable or not.
    state_.dealing = true;
    state_.autoPlaying = true;
    engine::SecondsScheduler::Start(ctrl_.gameObject(), Restart(), GameState::kRestartTag);
}

engine::Routine DealFlow::Restart() {
    co_await WaitForInterstitial();

    engine::PlayerPrefs& store = engine::PlayerPrefs::Instance();
    std::vector<std::pair<std::string, std::string>> snapshot;
    // The deck is entry 0 and column i is entry i + 1; the loading loop below relies on this
    // order.
    snapshot.emplace_back(state_.cardDeck->type, store.GetString(state_.cardDeck->type));
    for (CardAnchor* column : state_.cardAnchorList) snapshot.emplace_back(column->type, store.GetString(column->type));
    std::string badKey, why;
    // The whole snapshot is checked before a single pile is cleared, so unusable data never leaves
    // a half-built table. The fallback is a new deal, without the opening broadcast.
    if (!SavedGame::CheckTable(snapshot, badKey, why)) {
        spdlog::error("fernhollow: the restart snapshot under \"{}\" cannot be used ({}); a new game is dealt", badKey,
                      why);
        state_.autoPlaying = false;
        state_.dealing = false;
        StartNewGame(false);
        co_return;
    }

    MoveHistory::Get().Clear();
    state_.movingList.clear();
    ctrl_.ResetTable();
    state_.cardDeck->FromJsonString(snapshot[0].second, state_.deck);
    // The shift by one skips the deck's entry: column 0 loads snapshot[1].
    for (size_t i = 0; i < state_.cardAnchorList.size(); ++i)
        state_.cardAnchorList[i]->FromJsonString(snapshot[i + 1].second, state_.deck);

    co_await engine::NextFrame();
    // Reset comes before SaveHistory, so the game is saved after its figures have started over.
    Stats::Get().Reset();
    // The deal laid out afresh replaces the game played so far.
    ctrl_.SaveHistory();
    state_.autoPlaying = false;
    state_.dealing = false;
    for (CardSlot* pile : MoveRule::Get().allCardSlot) pile->SetRefresh();
    UmengEvent::UmengOnEvent(ByKind(LevelId(), UmengEvent::GAME_REPLAY_NORMAL, UmengEvent::GAME_REPLAY_DAILY,
                                    UmengEvent::GAME_REPLAY_RANDOM),
                             LevelIdText());
    // A restart lowers the difficulty, in contrast to a game given up in ReadData. It is skipped
    // when the round is not known.
    if (state_.currentRound) {
        DataStatistics& progress = DataStatistics::Get();
        progress.UpdateDifficultyPoint(-progress.DP_DOWN);
    }
    spdlog::info("fernhollow: restarted {}", LevelIdText());
}

// Without a round in memory the last identifier kept by DataStatistics stands in, so replay events
// still name a level.
int DealFlow::LevelId() const {
    if (state_.currentRound) return state_.currentRound->id;
    return DataStatistics::Get().GetLastRoundId();
}

// Uses the same fallback as LevelId, with the text built from the number because no round is there
// to supply its own.
std::string DealFlow::LevelIdText() const {
    return state_.currentRound ? state_.currentRound->roundId : GAEvent::LevelIdText(LevelId());
}

}  // namespace VantorGame
