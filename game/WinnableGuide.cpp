/*
 * Keeps asking a solver watch whether the current table can be won and turns its answers into a
 * mark, a one-time notice and a way back. Bus messages only set dirty_; Update collects answers
 * first, then asks anew once the table is still, and refreshes the mark last. One question is
 * tracked at a time in asked_, and its verdict goes into known_ at the move count it was asked
 * for. LastWinnable searches that record, and UndoToLastWinnable steps back to what it finds.
 */
#include "game/WinnableGuide.h"

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Text.h"
#include "engine/storage/ScreenTemplate.h"
#include "game/GameControl.h"
#include "game/TableSnapshot.h"
#include "presentation/MessageDefine.h"
#include "presentation/UIMessageBox.h"
#include "sdk/bus/Messenger.h"
#include "settings/GameSetting.h"
#include "settings/LocalizedText.h"
#include "settings/PlayOptions.h"
#include "table/MoveHistory.h"
#include "table/MoveRule.h"

namespace VantorGame {

namespace {

int HistoryLength() {
    MoveHistory* history = MoveHistory::Instance();
    return history ? history->Count() : 0;
}

// A localized label keeps the key and looks up its own text; a plain Text shows the key as it is.
void SetLabel(engine::GameObject* root, const char* path, const char* key) {
    engine::GameObject* label = root ? root->FindChild(path) : nullptr;
    if (!label) return;
    if (auto* text = label->GetComponent<LocalizedText>()) {
        text->key = key;
        text->SetText();
    } else if (auto* plain = label->GetComponent<engine::Text>()) {
        plain->SetText(key);
    }
}

}  // namespace

void WinnableGuide::Start() {
    current_ = this;
    if (engine::GameObject* mark = gameObject()->FindChild("uiWinnable/Mark"))
        mark_ = mark->GetComponent<engine::Text>();
    // A new record: the positions after the current one belong to an abandoned line.
    Messenger::AddListener<int, int, bool, int*>(MessageDefine::MOVE_RECORDED,
                                                 BusListener<int, int, bool, int*>(this, [this](int, int, bool, int*) {
                                                     // Index 0 is the deal and index n the position after
                                                     // n moves, hence the extra one. With 5 moves in the
                                                     // history, entries 0 to 5 stay and later ones go.
                                                     const size_t keep = static_cast<size_t>(HistoryLength()) + 1;
                                                     if (known_.size() > keep) known_.resize(keep);
                                                     dirty_ = true;
                                                 }));
    Messenger::AddListener(MessageDefine::MOVE_UNDONE, BusListener<>(this, [this] { dirty_ = true; }));
    // A new deal shares no position with the last, so verdicts, the open question and the notice's
    // once-a-game flag all start over.
    Messenger::AddListener(MessageDefine::START_GAME, BusListener<>(this, [this] {
                               known_.clear();
                               latest_.reset();
                               asked_.reset();
                               announced_ = false;
                               dirty_ = true;
                               if (watch_) watch_->Forget();
                           }));
    ShowMark();
}

void WinnableGuide::OnDestroy() {
    Messenger::RemoveListener<int, int, bool, int*>(MessageDefine::MOVE_RECORDED,
                                                    BusListener<int, int, bool, int*>(this, {}));
    Messenger::RemoveListener(MessageDefine::MOVE_UNDONE, BusListener<>(this, {}));
    Messenger::RemoveListener(MessageDefine::START_GAME, BusListener<>(this, {}));
    watch_.reset();
    // Another guide may have started since and taken current_; its entry is left alone.
    if (current_ == this) current_ = nullptr;
}

// Wider than Shown: smart hints alone keep the search running, with no mark and no notice.
bool WinnableGuide::Enabled() const {
    const PlayOptions* options = PlayOptions::Instance();
    return options && (options->winnableCheck == 1 || options->smartHints == 1);
}

bool WinnableGuide::Shown() const {
    const PlayOptions* options = PlayOptions::Instance();
    return options && options->winnableCheck == 1;
}

// Without a controller the table does not count as still, so nothing is asked and no mark appears.
bool WinnableGuide::TableStill() const {
    const GameControl* ctrl = GameControl::gameControl();
    return ctrl && !ctrl->gameInit() && !ctrl->isWin() && !ctrl->autoPlaying() && !ctrl->Dealing();
}

void WinnableGuide::Update() {
    // Switching both options off drops the watch and its verdicts. Setting dirty_ makes the guide
    // ask about the table as soon as one is switched on again.
    if (!Enabled()) {
        if (watch_) {
            watch_.reset();
            asked_.reset();
            latest_.reset();
            known_.clear();
            dirty_ = true;
        }
        ShowMark();
        return;
    }
    if (!watch_) watch_ = std::make_unique<WinnableWatch>(kBudget);
    // Empties the queue, but takes only the answer whose generation matches the open question;
    // answers to replaced questions are dropped.
    while (auto answer = watch_->Poll()) {
        if (asked_ && answer->generation == asked_->generation) Take(std::move(*answer));
    }
    // dirty_ stays set while cards are moving, so a run of automatic moves ends in one question
    // about the final table.
    if (dirty_ && TableStill()) Ask();
    ShowMark();
}

void WinnableGuide::Ask() {
    MoveRule* rule = MoveRule::Instance();
    // Returning here leaves dirty_ set, so the next Update tries again.
    if (!rule) return;
    const GameSetting* setting = GameSetting::Instance();
    const int draw = setting && setting->cardMode == 3 ? 3 : 1;
    const int moves = HistoryLength();
    // Drops the entry for the present position as well, since it may stem from an abandoned line;
    // the coming answer fills it again. After undoing from 8 moves to 5, entries 0 to 4 remain.
    if (known_.size() > static_cast<size_t>(moves)) known_.resize(static_cast<size_t>(moves));
    const uint64_t generation = watch_->Ask(TableSnapshot::Take(rule->allCardSlot).ToSolverTable(), draw);
    asked_ = Asked{generation, moves};
    // With no latest answer the mark shows the searching glyph until the new verdict arrives.
    latest_.reset();
    dirty_ = false;
}

void WinnableGuide::Take(WinnableWatch::Answer answer) {
    // The count stored with the question is used because the history may have grown since: an
    // answer asked for at 5 moves belongs at index 5 even if a sixth has been played. Gaps made by
    // the resize stay empty, meaning unknown.
    const int moves = asked_->moves;
    asked_.reset();
    if (known_.size() <= static_cast<size_t>(moves)) known_.resize(static_cast<size_t>(moves) + 1);
    known_[static_cast<size_t>(moves)] = answer.verdict;
    spdlog::info("fernhollow: after {} moves the table is {} ({} positions, {:.1f} ms)", moves,
                 answer.verdict == WinnableWatch::Verdict::won    ? "winnable"
                 : answer.verdict == WinnableWatch::Verdict::lost ? "lost"
                                                                  : "undecided",
                 answer.positions, answer.seconds * 1000);
    latest_ = std::move(answer);
    // An undecided search is not a loss and opens no notice.
    if (latest_->verdict == WinnableWatch::Verdict::lost && !announced_ && Shown()) AnnounceLoss();
}

std::optional<WinnableWatch::Verdict> WinnableGuide::TableVerdict() const {
    if (!latest_) return std::nullopt;
    return latest_->verdict;
}

const std::vector<Solver::GameMove>* WinnableGuide::WinningLine() const {
    // A pending question or an unasked change means the table may no longer be the one this line
    // starts from. The pointer refers into latest_, so it must not be kept past the next question
    // or answer.
    if (!latest_ || latest_->verdict != WinnableWatch::Verdict::won || asked_ || dirty_) return nullptr;
    return &latest_->line;
}

std::optional<int> WinnableGuide::LastWinnable() const {
    const int now = HistoryLength();
    // Starts at the smaller of the present count and the last stored index: 7 moves with 6 entries
    // starts at 5. The size is cast before subtracting, so an empty record gives -1 and the loop
    // does not run.
    for (int c = std::min(now, static_cast<int>(known_.size()) - 1); c >= 0; --c)
        if (known_[static_cast<size_t>(c)] == WinnableWatch::Verdict::won) return c;
    return std::nullopt;
}

bool WinnableGuide::UndoToLastWinnable() {
    const std::optional<int> target = LastWinnable();
    GameControl* ctrl = GameControl::gameControl();
    if (!target || !ctrl || !ctrl->state().Clickable()) return false;
    spdlog::info("fernhollow: undo to the last winnable position, {} moves back", HistoryLength() - *target);
    while (HistoryLength() > *target) {
        const int before = HistoryLength();
        ctrl->UndoMove();
        // An undo that leaves the history as long as it was would otherwise repeat forever.
        if (HistoryLength() >= before) break;
    }
    return true;
}

void WinnableGuide::ShowMark() {
    if (!mark_) return;
    const bool shown = Shown() && TableStill();
    mark_->gameObject()->SetActive(shown);
    if (!shown) return;
    Place();
    const char* glyph = kMarkSearching;
    if (latest_) {
        glyph = latest_->verdict == WinnableWatch::Verdict::won    ? kMarkWon
                : latest_->verdict == WinnableWatch::Verdict::lost ? kMarkLost
                                                                   : kMarkUndecided;
    }
    // This runs on each Update, so the text is set only when the glyph differs.
    if (mark_->text() != glyph) mark_->SetText(glyph);
}

void WinnableGuide::Place() {
    // Portrait: above the bottom bar and the wand, on the side away from the deal's caption; landscape: at the
    // bottom edge between the side bar and the columns.
    const GameControl* ctrl = GameControl::gameControl();
    const GameSetting* setting = GameSetting::Instance();
    const int orientation = ctrl ? ctrl->Orientation() : 0;
    const bool left = setting && setting->leftHanded == 1;
    // Gives one number per layout, such as 3 for orientation 1 with the left hand. placed_ starts
    // at -1, so the first call does the placing and later ones return until the layout changes.
    const int place = orientation * 2 + (left ? 1 : 0);
    if (place == placed_) return;
    placed_ = place;
    // It is the mark's parent that moves, carrying the mark with it.
    auto* rect = dynamic_cast<engine::RectTransform*>(mark_->gameObject()->parent()->transform());
    if (!rect) return;
    using engine::Vector2;
    if (orientation == 1) {
        rect->SetAnchors(Vector2{0.5f, 0}, Vector2{0.5f, 0});
        rect->SetPivot(Vector2{0.5f, 0});
        rect->SetAnchoredPosition(Vector2{0, kMarkMargin});
    } else {
        // Anchor and pivot share the same side, so the offset counts from that edge and its sign
        // points inward: 16 from the left, -16 from the right.
        const float x = left ? 0.0f : 1.0f;
        rect->SetAnchors(Vector2{x, 0}, Vector2{x, 0});
        rect->SetPivot(Vector2{x, 0});
        rect->SetAnchoredPosition(Vector2{left ? kMarkMargin : -kMarkMargin, kMarkAboveBar});
    }
}

void WinnableGuide::AnnounceLoss() {
    // Set before the box is made, so a missing template is reported once a game and not at each
    // lost verdict.
    announced_ = true;
    if (!box_) {
        engine::GameObject* made = engine::ScreenTemplate::Instantiate("Prefabs/UIMessageBox", gameObject());
        box_ = made ? made->GetComponent<UIMessageBox>() : nullptr;
        if (!box_) {
            spdlog::error("fernhollow: the message box's template is missing; the lost table is not announced");
            return;
        }
    }
    box_->gameObject()->SetAsLastSibling();
    SetLabel(box_->gameObject(), "Panel/Confirm/Label", kUndoKey);
    SetLabel(box_->gameObject(), "Panel/Cancel/Label", kNewGameKey);
    // Undo is offered only when a winnable position is on record; if the first verdict of a game
    // is already a loss, only the new game remains.
    if (engine::GameObject* confirm = box_->gameObject()->FindChild("Panel/Confirm"))
        confirm->SetActive(LastWinnable().has_value());
    box_->Show(true, kMessageKey, [this](bool undo) {
        if (undo) {
            UndoToLastWinnable();
        } else if (GameControl* ctrl = GameControl::gameControl()) {
            ctrl->StartNewGame(true);
        }
    });
}

}  // namespace VantorGame
