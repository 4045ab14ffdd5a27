/*
 * Looks for a possible move and points at it with the frame, trying sources in a fixed order until
 * one gives a hint. DoShowHint asks the solver's line first, then looks for a card that can go to
 * a foundation, then for a run or the waste's card that can go elsewhere, and last points at the
 * stock. With autoHint the frame just shines; otherwise ghost copies fly and state_.autoPlaying is
 * held until they land. OnUpdate keeps the time of the last touch, which the IdleHint routine
 * compares once a second with the time of its last hint.
 */
#include "game/HintGuide.h"

#include <spdlog/spdlog.h>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/routines/RoutineWait.h"
#include "engine/routines/Routines.h"
#include "engine/ui/EventSystem.h"
#include "game/GameControl.h"
#include "game/GameState.h"
#include "game/LineHint.h"
#include "game/UIHint.h"
#include "settings/GameSetting.h"
#include "stats/Stats.h"
#include "table/CardAnchor.h"
#include "table/CardBase.h"
#include "table/CardDeck.h"
#include "table/CardDraw.h"
#include "table/HintMoveCtrl.h"
#include "table/MoveRule.h"

namespace VantorGame {

using engine::GameObject;
using engine::Vector3;

namespace {
int32_t Now() { return static_cast<int32_t>(engine::Clock::Current().UtcSeconds()); }
}  // namespace

HintGuide::HintGuide(GameControl& ctrl, GameState& state)
    : ctrl_(ctrl), state_(state), hintCtrl_(std::make_unique<HintMoveCtrl>()) {}

HintGuide::~HintGuide() = default;

void HintGuide::StartIdleTimer() { engine::Routines::Start(ctrl_.gameObject(), IdleHint(), "idle_hint"); }

void HintGuide::OnUpdate() {
    hintCtrl_->OnUpdate();
    engine::Application* app = engine::Application::Instance();
    engine::EventSystem* events = app ? app->FindService<engine::EventSystem>() : nullptr;
    const bool down = events && events->pointerDown();
    // Acts on the start of a press, so a finger held down counts as one touch. While the game
    // plays by itself the frame stays, since the end of the ghost flight hides it.
    if (down && !pointerWasDown_) {
        lastInputTimeStamp_ = Now();
        if (!state_.autoPlaying && state_.uiHint && state_.uiHint->IsShowing()) state_.uiHint->Show(false);
    }
    pointerWasDown_ = down;
}

void HintGuide::DoShowHint(bool autoHint) {
    if (!state_.uiHint || state_.uiHint->IsShowing() || state_.autoPlaying || state_.isWin || state_.gameInit) return;
    if (LineHint::Show(ctrl_, autoHint)) return;
    if (!OnShowSiteHint(autoHint)) OnShowSmartMoveHint(autoHint);
}

bool HintGuide::OnShowSiteHint(bool autoHint) {
    MoveRule& rule = MoveRule::Get();
    std::vector<CardSlot*> sources(state_.cardAnchorList.begin(), state_.cardAnchorList.end());
    // The waste comes last, so a column's top card is preferred to the waste's.
    sources.push_back(state_.cardDraw);
    for (CardSlot* source : sources) {
        CardBase* top = source->GetTopCard();
        CardSlot* site = nullptr;
        if (top && top->flip && rule.SmartMoveSite(top, source, site) && site) {
            PlayShowHintAni({top}, site, autoHint);
            return true;
        }
    }
    return false;
}

bool HintGuide::OnShowSmartMoveHint(bool autoHint) {
    MoveRule& rule = MoveRule::Get();
    for (CardAnchor* column : state_.cardAnchorList) {
        const std::vector<CardBase*> run = column->GetFlippedCards();
        CardSlot* target = nullptr;
        // A run is not hinted onto an empty slot; the search goes on with the next column. The
        // waste's card below has no such condition.
        if (!run.empty() && rule.SmartMove(run, column, target) && target && target->Count() > 0) {
            PlayShowHintAni(run, target, autoHint);
            return true;
        }
    }
    CardDraw* waste = state_.cardDraw;
    CardDeck* stock = state_.cardDeck;
    if (CardBase* top = waste->GetTopCard()) {
        CardSlot* target = nullptr;
        if (rule.SmartMove({top}, waste, target) && target) {
            PlayShowHintAni({top}, target, autoHint);
            return true;
        }
    }
    // A frame on the stock's place: turn a card, or turn the waste back.
    const CardBase* top = stock->GetTopCard();
    // With an empty stock the waste's top card lends its size to the frame. With both empty there
    // is nothing to turn and no hint.
    if (!top) top = waste->GetTopCard();
    if (!top) return false;
    PlayShiningHintAni(static_cast<float>(top->width()), static_cast<float>(top->height()), stock->GetPosition());
    return true;
}

void HintGuide::PlayShowHintAni(const std::vector<CardBase*>& cardList, CardSlot* target, bool autoHint) {
    UIHint* frame = state_.uiHint;
    if (cardList.empty() || !frame) return;
    CardBase* first = cardList.front();
    const float width = static_cast<float>(first->width());
    const float height = static_cast<float>(first->height());
    // The frame grows by 50 for each card after the first and sinks by half of that, to stay
    // centred on the run: three cards give b = 100, so it is 100 taller and 50 lower.
    const float b = 50.0f * static_cast<float>(cardList.size() - 1);
    frame->Show(true);
    frame->SetSize(width, height + b);
    Vector3 local = first->transform()->localPosition();
    if (cardList.size() > 1) local.y -= b / 2;
    const engine::Transform* parent = first->transform()->parent();
    const Vector3 world = parent ? parent->TransformPoint(local) : local;
    frame->SetPosition(world);
    spdlog::debug("fernhollow: PlayShowHintAni width = {}, height = {}, topCardPosition = ({}, {})", width, height + b,
                  world.x, world.y);
    if (autoHint) {
        frame->PlayShiningAni(true);
        return;
    }
    std::vector<CardBase*> copies;
    for (CardBase* card : cardList) copies.push_back(card->Duplicate());
    // The mover's sourceSlot takes the slot the copies fly to.
    hintCtrl_->sourceSlot = target;
    // Makes Clickable() false until the callback below, which must run to give the table back. It
    // holds its own list of the copies, as the local one may be gone by then.
    state_.autoPlaying = true;
    GameState& state = state_;
    hintCtrl_->HintMove(copies, frame->gameObject(), [&state, copies](HintMoveCtrl::State) {
        for (CardBase* copy : copies) GameObject::Destroy(copy->gameObject());
        if (state.uiHint) state.uiHint->Show(false);
        state.autoPlaying = false;
    });
}

void HintGuide::PlayShiningHintAni(float width, float height, Vector3 postion) {
    UIHint* frame = state_.uiHint;
    if (!frame) return;
    frame->Show(true);
    frame->SetSize(width, height);
    frame->SetPosition(postion);
    frame->PlayShiningAni(true);
}

engine::Routine HintGuide::IdleHint() {
    while (true) {
        co_await engine::Seconds(1);
        // Skipping a second leaves both time stamps alone, so a hint that is due is put off, not
        // lost.
        if (GameSetting::Get().hint != 1 || Stats::Get().pause || state_.autoPlaying) continue;
        const int32_t now = Now();
        // After a touch at 100 the hint comes at 106, not at 105, as 6 > 5. The hint's stamp is
        // then 106, no longer below 100, so a newer touch is needed for the next one. Both stamps
        // start at 0, so no idle hint comes before the first touch.
        if (now - lastInputTimeStamp_ > kIdleHintSeconds && lastHintTimeStamp_ < lastInputTimeStamp_) {
            lastHintTimeStamp_ = now;
            DoShowHint(true);
        }
    }
}

}  // namespace VantorGame
