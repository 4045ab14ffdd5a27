/*
 * Gathers the text of every pile, the score record, the game type and the date into one set of
 * keys, and turns such a set back into a running game. Moves and undos only raise pending_;
 * WritePending then decides whether that becomes a SaveHistory, waits or is dropped. LoadGame
 * checks all the stored texts before it changes the game state, then hands them to the routine
 * Restore, which lays the piles out a frame later. The flag restoring is up from LoadGame until
 * Restore has filled the piles and the statistics.
 */
#include "game/SavedGameStore.h"

#include <optional>
#include <utility>

#include <spdlog/spdlog.h>

#include "engine/data/JsonRecord.h"
#include "engine/routines/RoutineWait.h"
#include "engine/routines/Routines.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/DealFlow.h"
#include "game/GameControl.h"
#include "game/GameState.h"
#include "game/SavedGame.h"
#include "game/SolvableData.h"
#include "presentation/MessageDefine.h"
#include "sdk/bus/Messenger.h"
#include "stats/ScoreStats.h"
#include "stats/Stats.h"
#include "stats/StatsData.h"
#include "table/CardAnchor.h"
#include "table/CardDeck.h"
#include "table/CardDraw.h"
#include "table/CardSite.h"
#include "table/MoveCardCtrl.h"
#include "table/MoveHistory.h"

namespace VantorGame {

namespace {
engine::PlayerPrefs& Store() { return engine::PlayerPrefs::Instance(); }
}  // namespace

// The pointers are borrowed from state_. A pile's key comes from its type, not from its place
// here, so LoadGame can read the same piles in another order.
std::vector<CardSlot*> SavedGameStore::SavedPiles() const {
    std::vector<CardSlot*> piles(state_.cardAnchorList.begin(), state_.cardAnchorList.end());
    piles.insert(piles.end(), state_.cardSiteList.begin(), state_.cardSiteList.end());
    piles.push_back(state_.cardDraw);
    piles.push_back(state_.cardDeck);
    return piles;
}

bool SavedGameStore::SaveHistory() {
    std::vector<std::pair<std::string, std::string>> piles;
    for (CardSlot* pile : SavedPiles()) piles.emplace_back(SavedGame::PileKey(pile->type), pile->ToJsonString());
    std::string badKey, why;
    // The check runs before the first SetString, so a refused table leaves the stored texts
    // untouched.
    if (!SavedGame::CheckTable(piles, badKey, why)) {
        spdlog::error("fernhollow: the table is not whole ({}: {}); the saved game is kept as it is", badKey, why);
        return false;
    }
    std::vector<std::pair<std::string, std::string>> entries;
    Stats& stats = Stats::Get();
    entries.emplace_back(Stats::saveDataName, stats.ToJsonString());
    entries.insert(entries.end(), piles.begin(), piles.end());
    entries.emplace_back(SavedGame::kGameType, std::to_string(static_cast<int>(state_.gameType)));
    entries.emplace_back(SavedGame::kDateTime, SavedGame::FormatDate(state_.gameDateTime));
    engine::PlayerPrefs& store = Store();
    for (const auto& [key, text] : entries) {
        spdlog::debug("fernhollow: SaveHistory saveKey = {}, {}", key, text);
        store.SetString(key, text);
    }
    spdlog::debug("fernhollow: Stats.Instance.saveDataName = {}, jStats = {}", Stats::saveDataName,
                  store.GetString(Stats::saveDataName));
    pending_ = false;
    // One transaction: a kill leaves the older saved game or this one, never a mixture.
    if (!store.Save()) {
        spdlog::error("fernhollow: the saved game could not be written; it is tried again later");
        return false;
    }
    spdlog::info("fernhollow: saved the game at move {}", stats.moves);
    return true;
}

void SavedGameStore::Listen() {
    engine::GameObject* owner = ctrl_.gameObject();
    // The handlers write nothing themselves: several moves landing in one frame raise the same
    // flag and cost one save.
    Messenger::AddListener<int, int, bool, int*>(
        MessageDefine::MOVE_RECORDED, BusListener<int, int, bool, int*>(owner, [this](int from, int to, bool, int*) {
            spdlog::debug("fernhollow: move landed from pile {} to pile {}", from, to);
            RequestSave();
        }));
    Messenger::AddListener(MessageDefine::MOVE_UNDONE, BusListener<>(owner, [this] { RequestSave(); }));
}

void SavedGameStore::WritePending() {
    if (!pending_) return;
    // Here the request is dropped, while the return further down leaves pending_ set, so that the
    // next call looks at the same request again.
    if (state_.gameInit || state_.isWin) {
        pending_ = false;
        return;
    }
    // A deal, a restart or a restoring asks again when it is done; the game playing by itself
    // either ends in a win or gives the table back.
    if (!state_.Saveable() || state_.autoPlaying) return;
    SaveHistory();
}

// An empty text counts as no saved game and returns false without an error; a text that is present
// but malformed is logged as an error. Until all checks have passed, state_ is only read, so a
// refusal leaves the current game as it was.
bool SavedGameStore::LoadGame() {
    spdlog::debug("fernhollow: LoadGameLoadGameLoadGame");
    engine::PlayerPrefs& store = Store();
    const std::string jStats = store.GetString(Stats::saveDataName);
    if (jStats.empty()) return false;
    // Read in this order: the stock, the waste, the columns, the foundations.
    std::vector<CardSlot*> order{state_.cardDeck, state_.cardDraw};
    order.insert(order.end(), state_.cardAnchorList.begin(), state_.cardAnchorList.end());
    order.insert(order.end(), state_.cardSiteList.begin(), state_.cardSiteList.end());
    std::vector<std::pair<std::string, std::string>> piles;
    for (CardSlot* pile : order) {
        const std::string key = SavedGame::PileKey(pile->type);
        std::string text = store.GetString(key);
        spdlog::debug("fernhollow: LoadGame {} = {}", key, text);
        if (text.empty()) return false;
        piles.emplace_back(key, std::move(text));
    }
    const std::string type = store.GetString(SavedGame::kGameType);
    if (type.empty()) return false;
    const std::string date = store.GetString(SavedGame::kDateTime);
    if (date.empty()) return false;

    const std::optional<int> parsedType = SavedGame::ParseGameType(type);
    if (!parsedType) {
        spdlog::error("fernhollow: the saved game under \"{}\" has the game type \"{}\"; it is not resumed",
                      SavedGame::kGameType, type);
        return false;
    }
    const std::optional<engine::LocalDate> parsedDate = SavedGame::ParseDate(date);
    if (!parsedDate) {
        spdlog::error("fernhollow: Loadgame datetime parse error. datetime = {}", date);
        return false;
    }
    // The parsed record is thrown away: this only shows that the text can be read, as Restore
    // applies the text itself.
    if (!engine::FromJson<StatsData>(jStats)) {
        spdlog::error("fernhollow: the saved game under \"{}\" is not a score record; it is not resumed",
                      Stats::saveDataName);
        return false;
    }
    std::string badKey, why;
    if (!SavedGame::CheckTable(piles, badKey, why)) {
        spdlog::error("fernhollow: the saved game under \"{}\" {}; it is not resumed", badKey, why);
        return false;
    }

    // ParseGameType lets only 0 and 1 through, so the cast meets no other number.
    state_.gameType = static_cast<GameState::GameType>(*parsedType);
    state_.gameDateTime = *parsedDate;
    state_.gameInit = false;
    state_.restoring = true;
    // A resumed game is the start's first use of the seven-day window, as a first deal is.
    ScoreStats::Instance();
    // A daily challenge is its day's deal: the round names the win in the log, the counters and analytics.
    if (state_.gameType == GameState::GameType::daily) {
        // The cards still come from the saved texts, not from this round, which is null when the
        // daily list has no such deal. The call also records the deal as the last one chosen.
        state_.currentRound = SolvableData::Get().GetDailyRound(state_.gameDateTime.dayOfYear);
        state_.levelType = GameState::LevelType::dailyLevel;
    }
    std::vector<std::string> texts;
    // The order of piles must be kept, because Restore tells the texts apart by index alone.
    for (auto& [key, text] : piles) texts.push_back(std::move(text));
    engine::Routines::Start(ctrl_.gameObject(), Restore(std::move(texts), jStats), "load_game");
    return true;
}

// The texts are taken by value because LoadGame returns, and its locals are gone, before the
// routine goes on after NextFrame.
engine::Routine SavedGameStore::Restore(std::vector<std::string> texts, std::string stats) {
    state_.autoPlaying = false;
    state_.moving = false;
    state_.isWin = false;
    state_.movingList.clear();
    ctrl_.ShowCards(true);
    co_await engine::NextFrame();

    // texts: the stock, the waste, the columns 7..13, the foundations 0..3.
    ctrl_.ResetTable();
    // CheckTable has found each card exactly once in these texts, so no card is named by two
    // piles.
    const std::vector<CardBase*>& deck = state_.deck;
    state_.cardDeck->FromJsonString(texts[0], deck);
    state_.cardDraw->FromJsonString(texts[1], deck);
    // With seven columns, their texts are 2 to 8 and the foundations begin at 2 + 7 = 9, so
    // foundation 3 reads texts[12].
    const size_t columns = state_.cardAnchorList.size();
    for (size_t i = 0; i < state_.cardSiteList.size(); ++i)
        state_.cardSiteList[i]->FromJsonString(texts[2 + columns + i], deck);
    for (size_t i = 0; i < columns; ++i) state_.cardAnchorList[i]->FromJsonString(texts[2 + i], deck);
    // The steps made before the save are not among the saved texts, so a resumed game starts with
    // an empty history.
    MoveHistory::Get().Clear();
    Stats::Get().FromJsonString(stats);
    // Lowered only when piles and statistics are in place, and before START_GAME goes out, so its
    // listeners meet a finished table.
    state_.restoring = false;
    spdlog::info("fernhollow: resumed the saved game ({})",
                 state_.gameType == GameState::GameType::daily
                     ? "daily challenge of " + SavedGame::FormatDate(state_.gameDateTime)
                     : std::string("normal"));
    Messenger::Broadcast(MessageDefine::START_GAME);
    DealFlow::ResetGameCounters();
}

// One Save commits all the deletions together. The move history's own key is not among them.
void SavedGameStore::ResetData() {
    engine::PlayerPrefs& store = Store();
    store.DeleteKey(Stats::saveDataName);
    for (CardSlot* pile : SavedPiles()) store.DeleteKey(SavedGame::PileKey(pile->type));
    store.DeleteKey(SavedGame::kGameType);
    store.DeleteKey(SavedGame::kDateTime);
    store.Save();
}

// Unlike ResetData, this keeps the keys in the store and overwrites their texts, the move
// history's included.
void SavedGameStore::SetEmptyHistory() {
    engine::PlayerPrefs& store = Store();
    for (CardSlot* pile : SavedPiles()) store.SetString(SavedGame::PileKey(pile->type), "");
    store.SetString(SavedGame::kGameType, "");
    store.SetString(SavedGame::kDateTime, "");
    store.SetString(MoveHistory::saveDataName, "");
    store.SetString(Stats::saveDataName, "");
    store.Save();
}

}  // namespace VantorGame
