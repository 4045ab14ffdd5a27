/*
 * Fills the stored analytics counters from PlayerPrefs on Awake and keeps the stock-tap count of
 * the running game.
 */
#include "sdk/bus/GAData.h"

#include <spdlog/spdlog.h>

#include "engine/storage/PlayerPrefs.h"

namespace VantorGame {

void GAData::Awake() { Load(); }

// Accumulates: after a reset, two calls with 1 leave 2.
void GAData::SetDrawCount(int32_t n) { DrawCount += n; }

void GAData::Load() {
    engine::PlayerPrefs& store = engine::PlayerPrefs::Instance();
    const std::string text = store.GetString(keyData, "");
    if (text.empty()) {
        // Also clears counters already in memory when Load is called again.
        dataSave = GADataSave{};
        store.SetString(keyData, engine::ToJson(dataSave));
        store.Save();
        return;
    }
    if (auto read = engine::FromJson<GADataSave>(text)) {
        dataSave = *read;
    } else {
        dataSave = GADataSave{};
        spdlog::warn("GAData: the stored \"{}\" is unreadable; its counters start from zero", keyData);
    }
}

}  // namespace VantorGame
