/*
 * Follows one game's score, moves and clock, driven by the table's move messages. A recorded move
 * goes through ScoreMove and then AddMoves, while an undo reaches AddMoves alone; either one
 * starts a paused clock. Pause turns the running span into banked seconds, which are what SetWin
 * and ToJsonString read, so call it before them if the current span is to count.
 */
#include "stats/Stats.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Clock.h"
#include "engine/data/Format.h"
#include "presentation/MessageDefine.h"
#include "sdk/bus/Messenger.h"
#include "stats/StatsData.h"
#include "table/PileIndex.h"

namespace VantorGame {

void Stats::Awake() {
    // The points are added to the sender's variable, so the sender must give it a starting value.
    Messenger::AddListener<int, int, bool, int*>(
        MessageDefine::MOVE_RECORDED,
        BusListener<int, int, bool, int*>(this, [this](int from, int to, bool flip, int* points) {
            *points += ScoreMove(from, to, flip);
            AddMoves();
        }));
    Messenger::AddListener(MessageDefine::MOVE_UNDONE, BusListener<>(this, [this] { AddMoves(); }));
}

void Stats::OnDestroy() {
    Messenger::RemoveListener<int, int, bool, int*>(MessageDefine::MOVE_RECORDED,
                                                    BusListener<int, int, bool, int*>(this, {}));
    Messenger::RemoveListener(MessageDefine::MOVE_UNDONE, BusListener<>(this, {}));
    Singleton<Stats>::OnDestroy();
}

// A card from the waste to a foundation gives 10 + 5 = 15. The order matters near zero: from one
// foundation to another at score 0, adding 10 and then taking 10 ends at 0, while the reverse
// would end at 10.
int Stats::ScoreMove(int from, int to, bool flip) {
    int points = 0;
    if (PileIndex::IsSite(to)) points += Move2Site();
    if (PileIndex::IsSite(from)) points += MoveOutSite();
    if (flip) points += FlipCard();
    if (from == PileIndex::kWaste) points += DrawCard();
    return points;
}

int64_t Stats::Now() { return engine::Clock::Current().UtcSeconds(); }

int Stats::Total() const {
    // Summed in 64 bits and clamped before narrowing, so a large clock jump cannot overflow.
    const int64_t total = int64_t{timeElapse} + (Running() ? Now() - startTime : 0);
    return static_cast<int>(std::clamp<int64_t>(total, INT32_MIN, INT32_MAX));
}

std::string Stats::FormatElapsed(int total) {
    const int hours = total / 3600;
    const int minutes = (total % 3600) / 60;
    const int seconds = total % 60;
    if (total >= 3600 || total <= -3600) return engine::Format("{0:D2}:{1:D2}:{2:D2}", hours, minutes, seconds);
    return engine::Format("{0:D2}:{1:D2}", minutes, seconds);
}

const std::string& Stats::time() {
    if (Running()) lastFormatTime = FormatElapsed(Total());
    return lastFormatTime;
}

void Stats::AddMoves() {
    if (pause) StartCounting();
    ++moves;
}

// Call this only while paused: it moves startTime without banking, so a span already running would
// be lost.
void Stats::StartCounting() {
    startTime = Now();
    pause = false;
}

void Stats::Pause() {
    // Banking must come before pause is set, because Total leaves out the running span once
    // paused. A second call adds nothing.
    if (Running()) timeElapse = Total();
    pause = true;
}

void Stats::Reset() {
    score = 0;
    moves = 0;
    startTime = 0;
    timeElapse = 0;
    pause = true;
    lastFormatTime = "00:00";
}

int Stats::Move2Site() {
    score += 10;
    return 10;
}

int Stats::MoveOutSite() {
    score = std::max(0, score - 10);
    return -10;
}

int Stats::FlipCard() {
    score += 5;
    return 5;
}

int Stats::DrawCard() {
    score += 5;
    return 5;
}

void Stats::MinusScore(int s) { score = std::max(0, score - s); }

void Stats::SetWin() {
    const int t = timeElapse;
    const int m = moves;
    // Also guards the divisions below. They are whole-number ones: 120 seconds and 40 moves give 2
    // * 80 + 1 * 300 = 460, and a term is 0 above 300 seconds or 52 moves.
    if (t == 0 || m == 0) return;
    score += (300 / t) * 80 + (52 / m) * 300;
}

std::string Stats::ToJsonString() const { return engine::ToJson(StatsData{score, moves, timeElapse}); }

void Stats::FromJsonString(const std::string& text) {
    const auto data = engine::FromJson<StatsData>(text);
    // An unreadable text restores nothing: the figures stay as they are (logged by the reader).
    if (!data) return;
    score = data->score;
    moves = data->moves;
    timeElapse = data->timeElapse;
    // Set here because time() does not rebuild the text while the clock is paused.
    lastFormatTime = FormatElapsed(timeElapse);
}

}  // namespace VantorGame
