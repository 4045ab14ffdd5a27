// The experience table "Levels/Exp" and the one place where collected stars raise the medal level.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Singleton.h"
#include "goals/ExpObjectCsv.h"

namespace VantorGame {

// Rows whose expValue is below 1 or whose level repeats one already read are skipped (logged);
// levels should run from 1 without a gap (a gap is logged: the levels above it cannot be reached).
// Init also clamps a stored level outside the table into it (logged).
//
// AddStars books a reward in the progress record: stars fill the current level and carry over
// into the next, as many levels as they fill. At the highest level the stars stop at its need,
// and a reward that finds the highest level's bar already holding s stars with s + value at or
// above the need leaves the record as it was (the bar shows full).
class ExpManager : public engine::Singleton<ExpManager> {
public:
    static constexpr const char* kTable = "Levels/Exp";

    // One bar movement of an added reward: within level, from `from` to `to` stars of `need`.
    struct Step {
        int level = 1;
        int medal = 0;
        int need = 1;
        int from = 0;
        int to = 0;
    };
    struct Gain {
        std::vector<Step> steps;  // in order; a level-up ends a step at its need
        int level = 1;            // the record afterwards
        int stars = 0;
    };

    void Awake() override;
    void Init();
    void Load(const std::string& text);
    const std::vector<ExpObjectCsv>& rows() const { return rows_; }
    // The first row of that level, or nullptr.
    const ExpObjectCsv* GetExpData(int level) const;
    int MaxLevel() const;
    // The highest level reachable from 1 without a gap.
    int TopLevel() const;

    // Adds value stars to the progress record. commit false only stages the record (the caller
    // flushes it with the rest of its change).
    Gain AddStars(int value, bool commit = true);
    // The same arithmetic without touching the record.
    Gain Plan(int level, int stars, int value) const;

    static std::string MedalSprite(int medal) { return "medal_lv" + std::to_string(medal); }

private:
    std::vector<ExpObjectCsv> rows_;
};

}  // namespace VantorGame
