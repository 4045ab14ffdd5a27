// Folds the warnings of one reading pass so a fault repeated over many rows or values is one line.
#pragma once

// While a WarningBatch lives on a thread, Warn() counts each kind of warning instead of logging it;
// when the outermost batch ends, each kind is logged once: its first message, then "(N times in
// all)" when it came up more than once. Without a batch Warn() logs at once. Kinds are logged in
// the order they first came up. Nested batches join the outermost one.

#include <string>

namespace engine {

class WarningBatch {
public:
    WarningBatch();
    ~WarningBatch();
    WarningBatch(const WarningBatch&) = delete;
    WarningBatch& operator=(const WarningBatch&) = delete;

    // `kind` groups repeats (the message's pattern, without the row or index that varies).
    static void Warn(const std::string& kind, std::string message);
};

}  // namespace engine
