// Asks the solver, on a worker thread of its own, whether the table as it stands can still be won.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "tools/solver/GameMove.h"
#include "tools/solver/SolveResult.h"
#include "tools/solver/Table.h"

namespace VantorGame {

// The main thread asks after each move (Ask) and collects answers once a frame (Poll); it never
// waits for the worker. Each question carries a generation number: a new question cancels the
// search still running (the solver's cancel flag) and an answer that arrives after a newer
// question is dropped, so Poll only ever gives the answer for the table as it is now. The worker
// starts with the first question and is stopped and joined by the destructor.
class WinnableWatch {
public:
    using Verdict = Solver::SolveResult::Verdict;

    struct Answer {
        uint64_t generation = 0;
        Verdict verdict = Verdict::undecided;
        std::vector<Solver::GameMove> line;  // the winning line from this table (verdict won)
        uint64_t positions = 0;
        double seconds = 0;
    };

    // `budget`: positions a search may store before it gives up undecided.
    explicit WinnableWatch(uint64_t budget);
    ~WinnableWatch();
    WinnableWatch(const WinnableWatch&) = delete;
    WinnableWatch& operator=(const WinnableWatch&) = delete;

    // A new question; returns its generation. No table (the piles make none the solver can
    // search) answers undecided without a search.
    uint64_t Ask(const std::optional<Solver::Table>& table, int drawCount);
    // Makes every earlier question stale without asking a new one (a new deal is being laid out).
    void Forget();
    // The answer to the latest question, once, when the worker has it.
    std::optional<Answer> Poll();

    uint64_t Generation() const;
    // Whether a question is waiting or being searched.
    bool Busy() const;
    // The generation being searched now; 0 when the worker is idle.
    uint64_t Searching() const;
    // Searches stopped by a newer question, and answers dropped because a newer question came.
    uint64_t CancelledSearches() const { return cancelled_.load(); }
    uint64_t DroppedAnswers() const { return dropped_.load(); }

private:
    struct Question {
        uint64_t generation = 0;
        Solver::Table table;
        int drawCount = 1;
    };

    void Run();

    const uint64_t budget_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<Question> pending_;
    std::optional<Answer> answer_;
    uint64_t generation_ = 0;
    uint64_t searching_ = 0;  // generation being searched, 0 when idle
    bool stop_ = false;
    std::atomic<bool> cancel_{false};
    std::atomic<uint64_t> cancelled_{0};
    std::atomic<uint64_t> dropped_{0};
    std::thread worker_;
};

}  // namespace VantorGame
