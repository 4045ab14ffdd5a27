// Plays the current deal by itself along the solver's winning line, until it is won or the player taps.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "tools/solver/GameMove.h"

namespace VantorGame {

class WinnableWatch;

// A behaviour on the main screen's canvas. Begin asks the solver (a watch of its own, so the
// demo does not need the "still winnable?" option) for a line from the table as it stands; once
// it has one, the demo makes a move every kStepSeconds through MovePlayer, each scored and
// recorded like the player's own. Meanwhile the table counts as playing by itself (taps on cards
// do nothing), and the first touch ends the demo. It also ends at the win, when the solver finds
// no line (logged), or when a move does not fit the table.
class DemoPlayer : public engine::Behaviour {
public:
    static constexpr double kStepSeconds = 0.35;
    static constexpr uint64_t kBudget = 2'000'000;
    // The new-game menu's row with the demo and the undo to the last winnable position, made
    // under the menu's box when the demo starts its first frame.
    static constexpr const char* kMenuRow = "Prefabs/UIMenuAids";

    static DemoPlayer* Current() { return current_; }

    DemoPlayer();
    ~DemoPlayer() override;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // False when the game does not take moves now (nothing dealt, won, playing by itself).
    bool Begin();
    void Stop();
    bool Running() const { return phase_ != Phase::idle; }

private:
    enum class Phase { idle, asking, playing };

    static inline DemoPlayer* current_ = nullptr;
    std::unique_ptr<WinnableWatch> watch_;
    Phase phase_ = Phase::idle;
    uint64_t generation_ = 0;
    std::vector<Solver::GameMove> line_;
    size_t next_ = 0;
    double nextAt_ = 0;
    double touchSeen_ = 0;
    bool stopping_ = false;
};

}  // namespace VantorGame
