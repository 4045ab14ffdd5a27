// Tells the player whether the table can still be won: a quiet mark, a notice at a proven loss, the way back.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/WinnableWatch.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace VantorGame {

class GameControl;
class UIMessageBox;

// A behaviour on the main screen's canvas beside the controller, at work only while the option
// "winnableCheck" or "smartHints" is on (PlayOptions; the mark and the notice need the first): after every recorded move or undo, once the table is still
// (no deal, automatic completion or hint glide under way), it asks the watch about the table as
// it stands and keeps each answer by the number of moves in the history that led to it, so the
// positions of the current line of play that were proven winnable are known. Its mark (the child
// "uiWinnable/Mark", a Text) shows the latest verdict; a proven loss opens a message box once a
// game, offering the undo to the last winnable position (confirm) and a new game (cancel).
class WinnableGuide : public engine::Behaviour {
public:
    // Positions one search may store: a fraction of a second on one core, a few MB of memory.
    static constexpr uint64_t kBudget = 1'000'000;
    static constexpr const char* kMessageKey = "this game can no longer be won";
    static constexpr const char* kUndoKey = "undo to the last winnable position";
    static constexpr const char* kNewGameKey = "new game";
    // The mark's glyph for each verdict, and while a search runs.
    static constexpr const char* kMarkWon = "\u2713";
    static constexpr const char* kMarkLost = "\u2717";
    static constexpr const char* kMarkUndecided = "?";
    static constexpr const char* kMarkSearching = "\u2026";
    // Layout units from the screen's edge, and above the portrait bottom bar and the magic wand's button beside it.
    static constexpr float kMarkMargin = 16;
    static constexpr float kMarkAboveBar = 250;

    static WinnableGuide* Current() { return current_; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The number of moves in the history at the most recent position proven winnable that the
    // history can undo back to; none when no such position is known.
    std::optional<int> LastWinnable() const;
    // Undoes move by move through the controller's ordinary undo back to that position; false
    // (nothing done) without one.
    bool UndoToLastWinnable();
    // The verdict on the table as it stands; none while it is being searched or when off.
    std::optional<WinnableWatch::Verdict> TableVerdict() const;
    // The winning line from the table as it stands, when the latest answer is a win.
    const std::vector<Solver::GameMove>* WinningLine() const;
    // Whether a question is out (tests and the demo wait on it).
    bool Waiting() const { return asked_.has_value(); }

private:
    // Whether the watch runs (for the mark or the smart hints), and whether the player is told.
    bool Enabled() const;
    bool Shown() const;
    bool TableStill() const;
    void Ask();
    void Take(WinnableWatch::Answer answer);
    void ShowMark();
    void AnnounceLoss();
    // Puts the mark where the layout in force leaves room for it.
    void Place();

    static inline WinnableGuide* current_ = nullptr;
    std::unique_ptr<WinnableWatch> watch_;
    engine::Text* mark_ = nullptr;
    UIMessageBox* box_ = nullptr;
    bool dirty_ = true;
    bool announced_ = false;
    int placed_ = -1;  // orientation * 2 + left hand, of the mark's place
    // The question out: its generation and the history's length it was asked at.
    struct Asked {
        uint64_t generation;
        int moves;
    };
    std::optional<Asked> asked_;
    // Verdicts by the history's length; entries past the current length are of positions undone.
    std::vector<std::optional<WinnableWatch::Verdict>> known_;
    std::optional<WinnableWatch::Answer> latest_;
};

}  // namespace VantorGame
