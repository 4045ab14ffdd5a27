/*
 * Fills a table of texts from the lifetime statistics and lets the player reset them. Bind ties
 * each text to a column and row, Figures turns one record into strings in row order, and Fill
 * joins the two by index. BeforeShow runs Fill on each opening, so the figures are current; a
 * reset passes through the alert and ends in Fill again.
 */
#include "stats/UIStatistics.h"

#include <string>

#include "engine/core/Check.h"
#include "engine/core/GameObject.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "presentation/PartFinder.h"
#include "presentation/UIAlert.h"
#include "sdk/bus/GAEvent.h"
#include "stats/TotalStats.h"

namespace VantorGame {

void UIStatistics::Bind() {
    if (bound_) return;
    bound_ = true;
    const PartFinder parts(gameObject(), "UIStatistics");
    for (int c = 0; c < kColumnCount; ++c)
        for (int r = 0; r < kRowCount; ++r) {
            // Column first in fields, row first in the path: fields[1][0] is
            // "Panel/Table/Played/Draw1".
            const std::string path = std::string("Panel/Table/") + kRows[r] + "/" + kColumns[c];
            fields[c][r] = parts.Text(path);
            if (!fields[c][r])
                engine::Check::Recover("template", "UIStatistics has no text '{}'; it stays empty", path);
        }
    uiResetBtn = parts.Button("Panel/Reset", [this] { OnResetClick(); });
    uiCloseBtn = parts.Button("Panel/Close", [this] { OnCloseClick(); });
}

// Matched to kRows by position only, so a row added or moved there must change here too.
std::array<std::string, UIStatistics::kRowCount> UIStatistics::Figures(const ModeStats& s) {
    return {std::to_string(s.gamePlayed),    std::to_string(s.gameWon),
            std::to_string(s.winningStreak), s.WinPercentage(),
            std::to_string(s.bestMoves),     s.BestTime(),
            std::to_string(s.bestScore),     std::to_string(s.cumulativeScore)};
}

void UIStatistics::Fill() {
    Bind();
    const TotalStats& total = TotalStats::Get();
    // Same order as kColumns; Bind and Fill share the index c.
    const ModeStats columns[kColumnCount] = {total.GetTotalStats(), total.GetDraw1Stats(), total.GetDraw3Stats()};
    for (int c = 0; c < kColumnCount; ++c) {
        const auto figures = Figures(columns[c]);
        for (int r = 0; r < kRowCount; ++r)
            if (engine::Text* t = fields[c][r].get()) t->SetText(figures[r]);
    }
}

void UIStatistics::BeforeShow() {
    Fill();
    GAEvent::Get().SendSimple(GAEvent::COUNT_START_OPEN);
    if (hideBanner) hideBanner();
}

void UIStatistics::AfterClose() {
    if (showBanner) showBanner();
}

void UIStatistics::OnResetClick() {
    if (!alert) {
        // Beside the screen, after it, so it is drawn above.
        engine::GameObject* parent = gameObject()->parent() ? gameObject()->parent() : gameObject();
        alert = engine::Ref<UIAlert>(UIDialog::Create<UIAlert>(parent));
    }
    UIAlert* box = alert.get();
    if (!box) return;  // the missing template is logged; nothing is reset without the question
    // The alert sits beside this screen and may hold the callback longer than the screen lives, so
    // it gets a ref to test, not a bare this.
    engine::Ref<UIStatistics> self(this);
    box->Init(STATS_RESET_TIP, [self] {
        if (self) self->OnConfirmClick();
    });
    box->Show(true);
}

void UIStatistics::OnConfirmClick() {
    // Reset first, or Fill would show the old figures.
    TotalStats::Get().ResetData();
    Fill();
}

}  // namespace VantorGame
