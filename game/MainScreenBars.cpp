#include "game/MainScreenBars.h"

#include "engine/core/GameObject.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "game/GameControl.h"
#include "presentation/Utils.h"
#include "sdk/bus/GAEvent.h"
#include "sdk/bus/UmengEvent.h"
#include "stats/Stats.h"
#include "table/MoveHistory.h"

namespace VantorGame {

namespace {

engine::Text* TextAt(engine::GameObject* root, const char* path) {
    engine::GameObject* o = root->FindChild(path);
    return o ? o->GetComponent<engine::Text>() : nullptr;
}

}  // namespace

void MainScreenBars::Awake() { Bind(); }

void MainScreenBars::Bind() {
    if (bound_) return;
    bound_ = true;
    engine::GameObject* root = gameObject();
    scoreText = TextAt(root, "uiTop/Score/Value");
    movesText = TextAt(root, "uiTop/Moves/Value");
    timeText = TextAt(root, "uiTop/Time/Value");
    dealInfoText = TextAt(root, "uiTop/DealInfo");
    tip = root->FindChild("uiBottom/Tip");
    dailyNotice = root->FindChild("uiDailyNotice");
    OnButton("uiBottom/NewGame", [](GameControl& c) { c.StartNewGame(true); });
    OnButton("uiBottom/Restart", [](GameControl& c) { c.RestartGame(); });
    OnButton("uiBottom/Undo", [](GameControl& c) {
        if (c.Clickable() && MoveHistory::Instance()->Count() > 0) {
            UmengEvent::UmengOnEvent(UmengEvent::UNDO_USED, c.LevelIdText());
            if (GAEvent* events = GAEvent::Instance()) events->SendUserResources(GAEvent::RS_UNDO, 1);
        }
        c.UndoMove();
    });
    OnButton("uiBottom/Hint", [](GameControl& c) {
        if (c.Clickable()) UmengEvent::UmengOnEvent(UmengEvent::HINT_USED, c.LevelIdText());
        c.ShowHint();
    });
    OnButton("uiBottom/Daily", [](GameControl& c) { c.StartDailyGame(engine::Clock::Current().LocalNow()); });
    OnButton("uiDailyNotice/Panel/Play", [](GameControl& c) {
        c.fromDailyNotice = true;
        if (c.uiBars) c.uiBars->ShowDailyNotice(false);
        c.StartDailyGame(engine::Clock::Current().LocalNow());
    });
    OnButton("uiDailyNotice/Panel/Later", [](GameControl& c) {
        if (c.uiBars) c.uiBars->ShowDailyNotice(false);
        c.StartNewGame(true);
    });
}

void MainScreenBars::OnButton(const std::string& path, void (*action)(GameControl&)) {
    engine::GameObject* o = gameObject()->FindChild(path);
    engine::Button* button = o ? o->GetComponent<engine::Button>() : nullptr;
    if (!button) return;
    button->onClick().AddListener([action] {
        if (GameControl* ctrl = GameControl::gameControl) action(*ctrl);
    });
}

void MainScreenBars::FixedUpdate() {
    Stats* stats = Stats::Instance();
    if (!stats) return;
    if (scoreText) scoreText->SetText(std::to_string(stats->score));
    if (movesText) movesText->SetText(std::to_string(stats->moves));
    if (timeText) timeText->SetText(stats->time());
}

void MainScreenBars::DealinfoText(int kind) {
    if (dealInfoText && kind >= 0 && kind < static_cast<int>(std::size(kDealCaptions)))
        dealInfoText->SetText(Utils::GetLocalizationValue(kDealCaptions[kind]));
}

void MainScreenBars::ShowDailyNotice(bool show) {
    if (dailyNotice) dailyNotice->SetActive(show);
}

bool MainScreenBars::DailyNoticeShown() const { return dailyNotice && dailyNotice->activeSelf(); }

void MainScreenBars::ShowTip(bool show) {
    if (tip) tip->SetActive(show);
}

}  // namespace VantorGame
