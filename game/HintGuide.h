// The hints: a shining frame around a card that can move, or its ghost copy flown to the target; the idle hint.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Vector3.h"

namespace engine {
class Routine;
}

namespace VantorGame {

class CardBase;
class CardSlot;
class GameControl;
class HintMoveCtrl;
struct GameState;

// The hint button flies ghost copies of the hinted cards (the real cards stay) and blocks the
// player until they land; the idle hint, after more than kIdleHintSeconds without a touch while the
// clock runs and hints are on, only makes the frame shine, at most once per idle spell.
class HintGuide {
public:
    static constexpr int kIdleHintSeconds = 5;

    HintGuide(GameControl& ctrl, GameState& state);
    ~HintGuide();

    // Starts the idle-hint timer (once a second, for as long as the controller lives).
    void StartIdleTimer();
    // Each frame: the hint mover advances; a touch that begins records the time and hides the frame
    // unless the game plays by itself.
    void OnUpdate();

    void DoShowHint(bool autoHint);
    bool OnShowSiteHint(bool autoHint);
    bool OnShowSmartMoveHint(bool autoHint);
    void PlayShowHintAni(const std::vector<CardBase*>& cardList, CardSlot* target, bool autoHint);
    void PlayShiningHintAni(float width, float height, engine::Vector3 postion);

    HintMoveCtrl& hintCtrl() { return *hintCtrl_; }
    int32_t lastInputTimeStamp() const { return lastInputTimeStamp_; }

private:
    engine::Routine IdleHint();

    GameControl& ctrl_;
    GameState& state_;
    std::unique_ptr<HintMoveCtrl> hintCtrl_;
    int32_t lastInputTimeStamp_ = 0;
    int32_t lastHintTimeStamp_ = 0;
    bool pointerWasDown_ = false;
};

}  // namespace VantorGame
