/*
 * Passes table questions from the calling thread to one background solver loop, holding at most
 * one waiting question and one uncollected answer. Ask and Forget raise generation_ and set
 * cancel_, which the running search watches; Run compares generations once the search returns and
 * publishes into answer_, which Poll empties. mutex_ guards the question, the answer and both
 * generation fields, and is released for the search itself so that callers are not held up by it.
 */
#include "game/WinnableWatch.h"

#include <spdlog/spdlog.h>

#include <exception>

#include "tools/solver/KlondikeSolver.h"

namespace VantorGame {

WinnableWatch::WinnableWatch(uint64_t budget) : budget_(budget) {}

WinnableWatch::~WinnableWatch() {
    {
        // cancel_ is set with stop_ so that a running search does not spend its whole budget
        // before the join. The scope ends before joining because Run needs the mutex to leave its
        // wait or to book its result; joining with it held would deadlock.
        std::lock_guard lock(mutex_);
        stop_ = true;
        cancel_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

uint64_t WinnableWatch::Ask(const std::optional<Solver::Table>& table, int drawCount) {
    std::lock_guard lock(mutex_);
    const uint64_t generation = ++generation_;
    if (answer_) {
        dropped_.fetch_add(1);
        answer_.reset();
    }
    if (searching_ != 0) cancel_ = true;
    if (!table) {
        pending_.reset();
        answer_ = Answer{generation, Verdict::undecided, {}, 0, 0};
        return generation;
    }
    pending_ = Question{generation, *table, drawCount};
    // Run begins by locking mutex_, so a new thread gets going only after Ask returns and then
    // finds pending_ already filled.
    if (!worker_.joinable()) worker_ = std::thread([this] { Run(); });
    wake_.notify_one();
    return generation;
}

void WinnableWatch::Forget() {
    std::lock_guard lock(mutex_);
    ++generation_;
    if (answer_) {
        dropped_.fetch_add(1);
        answer_.reset();
    }
    pending_.reset();
    if (searching_ != 0) cancel_ = true;
}

std::optional<WinnableWatch::Answer> WinnableWatch::Poll() {
    std::lock_guard lock(mutex_);
    if (!answer_) return std::nullopt;
    std::optional<Answer> out = std::move(answer_);
    answer_.reset();
    return out;
}

uint64_t WinnableWatch::Generation() const {
    std::lock_guard lock(mutex_);
    return generation_;
}

bool WinnableWatch::Busy() const {
    std::lock_guard lock(mutex_);
    return pending_.has_value() || searching_ != 0;
}

uint64_t WinnableWatch::Searching() const {
    std::lock_guard lock(mutex_);
    return searching_;
}

void WinnableWatch::Run() {
    Solver::KlondikeSolver solver;
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stop_ || pending_.has_value(); });
        if (stop_) return;
        Question q = std::move(*pending_);
        pending_.reset();
        searching_ = q.generation;
        cancel_ = false;  // under the lock: a question asked from now on cancels this search
        lock.unlock();

        Answer a;
        a.generation = q.generation;
        Solver::SolveResult r;
        bool failed = false;
        // An exception leaving the thread function would end the program. After a refusal `a`
        // keeps its default verdict, undecided, and is published like any other result.
        try {
            r = solver.Solve(q.table, {q.drawCount, budget_, 8000, &cancel_});
        } catch (const std::exception& e) {
            spdlog::warn("fernhollow: the solver refused the table: {}", e.what());
            failed = true;
        }
        if (!failed) {
            a.verdict = r.verdict;
            a.line = std::move(r.moves);
            a.positions = r.positions;
            a.seconds = r.seconds;
        }

        lock.lock();
        searching_ = 0;
        // A cancelled search counts once, as cancelled, although its generation is stale too. One
        // that finished despite the flag is caught by the generation test: the result for 4 is
        // dropped if Ask has since made 5.
        if (r.cancelled) {
            cancelled_.fetch_add(1);
        } else if (q.generation != generation_) {
            dropped_.fetch_add(1);
        } else {
            answer_ = std::move(a);
        }
    }
}

}  // namespace VantorGame
