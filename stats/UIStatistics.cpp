#include "stats/UIStatistics.h"

#include <string>

#include "engine/core/Check.h"
#include "engine/core/GameObject.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "presentation/UIAlert.h"
#include "sdk/bus/GAEvent.h"
#include "stats/TotalStats.h"

namespace VantorGame {

void UIStatistics::Bind() {
    if (bound_) return;
    bound_ = true;
    engine::GameObject* self = gameObject();
    for (int c = 0; c < kColumnCount; ++c)
        for (int r = 0; r < kRowCount; ++r) {
            const std::string path = std::string("Panel/Table/") + kRows[r] + "/" + kColumns[c];
            engine::GameObject* o = self->FindChild(path);
            fields[c][r] = engine::Ref<engine::Text>(o ? o->GetComponent<engine::Text>() : nullptr);
            if (!fields[c][r])
                engine::Check::Recover("template", "UIStatistics has no text '{}'; it stays empty", path);
        }
    auto button = [self](const char* path, std::function<void()> onClick) {
        engine::GameObject* o = self->FindChild(path);
        engine::Button* b = o ? o->GetComponent<engine::Button>() : nullptr;
        if (b)
            b->onClick().AddListener(std::move(onClick));
        else
            engine::Check::Recover("template", "UIStatistics has no button '{}'; it does nothing", path);
        return engine::Ref<engine::Button>(b);
    };
    uiResetBtn = button("Panel/Reset", [this] { OnResetClick(); });
    uiCloseBtn = button("Panel/Close", [this] { OnCloseClick(); });
}

std::array<std::string, UIStatistics::kRowCount> UIStatistics::Figures(const ModeStats& s) {
    return {std::to_string(s.gamePlayed),    std::to_string(s.gameWon),
            std::to_string(s.winningStreak), s.WinPercentage(),
            std::to_string(s.bestMoves),     s.BestTime(),
            std::to_string(s.bestScore),     std::to_string(s.cumulativeScore)};
}

void UIStatistics::Fill() {
    Bind();
    const TotalStats* total = TotalStats::Instance();
    if (!total) return;
    const ModeStats columns[kColumnCount] = {total->GetTotalStats(), total->GetDraw1Stats(), total->GetDraw3Stats()};
    for (int c = 0; c < kColumnCount; ++c) {
        const auto figures = Figures(columns[c]);
        for (int r = 0; r < kRowCount; ++r)
            if (engine::Text* t = fields[c][r].get()) t->SetText(figures[r]);
    }
}

void UIStatistics::BeforeShow() {
    Fill();
    if (GAEvent* events = GAEvent::Instance()) events->SendSimple(GAEvent::COUNT_START_OPEN);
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
    engine::Ref<UIStatistics> self(this);
    box->Init(STATS_RESET_TIP, [self] {
        if (self) self->OnConfirmClick();
    });
    box->Show(true);
}

void UIStatistics::OnConfirmClick() {
    if (TotalStats* total = TotalStats::Instance()) total->ResetData();
    Fill();
}

}  // namespace VantorGame
