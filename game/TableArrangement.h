// The table's arrangement on the screen: which placeholder holds each pile, and the re-lay after a layout change.
#pragma once

#include <vector>

#include "engine/routines/RoutineHandle.h"

namespace engine {
class GameObject;
class Routine;
}  // namespace engine

namespace VantorGame {

class GameControl;
struct GameState;

// A layout change ("ui_layout_changed") stops the routine of an earlier one, and a frame later places
// the piles under the placeholders of the new arrangement for the current hand (TableLayout), then
// re-lays every card kRelayFirst and kRelayFirst + kRelaySecond seconds later.
class TableArrangement {
public:
    // Seconds after a layout change at which the cards are re-laid, twice: once the piles have moved,
    // and once more after flights that began before the change have landed.
    static constexpr double kRelayFirst = 0.2;
    static constexpr double kRelaySecond = 0.5;

    TableArrangement(GameControl& ctrl, GameState& state) : ctrl_(ctrl), state_(state) {}

    // Finds the placeholders "Slot0", "Slot1", ... of both groups when they were not found yet.
    void BindPlaces();
    void SetLayout();
    void ChangePortraitLayout();
    void ChangeLandscapeLayout();
    void ChangeCardSite(int orientation);
    void BannerCtrl(int index);
    bool Relaying() const { return layoutRoutine_.running(); }

private:
    engine::Routine Layout(int orientation);
    // Places every pile under its placeholder of `places` for the arrangement; false (logged) when a
    // placeholder is missing, and that pile stays where it was.
    bool PlacePiles(const std::vector<engine::GameObject*>& places, int orientation);

    GameControl& ctrl_;
    GameState& state_;
    engine::RoutineHandle layoutRoutine_;
};

}  // namespace VantorGame
