/*
 * Counts warnings by kind in a per-thread tally while a batch is open, and logs them when the
 * outermost one is destroyed.
 */
#include "engine/data/WarningBatch.h"

#include <cstddef>
#include <map>
#include <vector>

#include <spdlog/spdlog.h>

namespace engine {

namespace {

struct Tally {
    std::string first;
    std::size_t count = 0;
};

struct Batch {
    int depth = 0;
    std::map<std::string, std::size_t> index;  // kind to its place in `kinds`
    std::vector<Tally> kinds;
};

thread_local Batch batch;

}  // namespace

WarningBatch::WarningBatch() { ++batch.depth; }

WarningBatch::~WarningBatch() {
    if (--batch.depth > 0) return;
    // The tally is taken out and emptied before logging, so the next batch on this thread starts
    // from nothing.
    std::vector<Tally> kinds = std::move(batch.kinds);
    batch.kinds.clear();
    batch.index.clear();
    for (const Tally& t : kinds) {
        if (t.count == 1)
            spdlog::warn("{}", t.first);
        else
            spdlog::warn("{} ({} times in all)", t.first, t.count);
    }
}

void WarningBatch::Warn(const std::string& kind, std::string message) {
    if (batch.depth == 0) {
        spdlog::warn("{}", message);
        return;
    }
    // The size before the push is the place a new kind will take; a known kind keeps its place and
    // its first message.
    const auto [it, fresh] = batch.index.try_emplace(kind, batch.kinds.size());
    if (fresh) batch.kinds.push_back({std::move(message), 0});
    ++batch.kinds[it->second].count;
}

}  // namespace engine
