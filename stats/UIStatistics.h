// The statistics screen: games, wins, streak, win rate and best results of both draw modes and their totals, with a reset.
#pragma once

// Its 24 figures are filled before it shows (and again after a reset) from the lifetime
// statistics: the columns Total, Draw1, Draw3 by the rows of kRows. The reset button opens the
// alert ("Prefabs/UIAlert", made beside the screen on first use) with STATS_RESET_TIP; its confirm
// resets only the two mode records, never the seven-day window or the daily records.

#include <array>
#include <functional>

#include "engine/core/Ref.h"
#include "presentation/UIDialog.h"
#include "stats/ModeStats.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace VantorGame {

class UIAlert;

class UIStatistics : public UIDialog {
public:
    static constexpr int kRowCount = 8;
    static constexpr int kColumnCount = 3;
    // The template's names: "Panel/Table/<row>/<column>".
    static constexpr const char* kRows[kRowCount] = {"Played",    "Won",      "Streak",    "Percent",
                                                     "BestMoves", "BestTime", "BestScore", "Cumulative"};
    static constexpr const char* kColumns[kColumnCount] = {"Total", "Draw1", "Draw3"};

    std::array<std::array<engine::Ref<engine::Text>, kRowCount>, kColumnCount> fields;
    static constexpr const char* STATS_RESET_TIP = "Are you sure you want to reset statistics?";

    engine::Ref<engine::Button> uiResetBtn, uiCloseBtn;
    engine::Ref<UIAlert> alert;
    // The banner is hidden while the screen shows (empty hooks do nothing).
    std::function<void()> showBanner, hideBanner;

    void Bind();
    // The 24 figures from the lifetime statistics.
    void Fill();
    void OnResetClick();
    // The alert's confirm: the reset, then the figures again.
    void OnConfirmClick();
    void OnCloseClick() { Close(true); }

    // The eight display texts of one record, in the order of kRows.
    static std::array<std::string, kRowCount> Figures(const ModeStats& stats);

protected:
    void BeforeShow() override;
    void AfterClose() override;

private:
    bool bound_ = false;
};

}  // namespace VantorGame
