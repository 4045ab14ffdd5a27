// The per-game counts the victory screen reports (stock taps, undone moves) and the stored analytics counters.
#pragma once

// DrawCount and styleCount live for the current game only; the game resets both when a game is
// dealt or a saved game is reloaded. dataSave is read from "GaDataSave" when the instance is made
// (first access, at the loading screen): a missing record gives zeros and is stored at once; an
// unreadable one gives zeros and a log line and is left in the store as it was.

#include <cstdint>
#include <string>

#include "engine/core/Singleton.h"
#include "sdk/bus/GADataSave.h"

namespace VantorGame {

class GAData : public engine::Singleton<GAData> {
public:
    static constexpr const char* keyData = "GaDataSave";

    int32_t DrawCount = 0;
    int32_t styleCount = 0;
    GADataSave dataSave;

    void Awake() override;

    // A tap on the stock adds n (the stock's tap passes 1).
    void SetDrawCount(int32_t n);
    void ResetDrawCount() { DrawCount = 0; }
    // An undone move.
    void AddStyleCount() { ++styleCount; }
    void ResetStyleCount() { styleCount = 0; }

    // Reads "GaDataSave" again (see above).
    void Load();
};

}  // namespace VantorGame
