// The daily challenge's ways in from the table: the daily notice, the bottom bar's tip and the calendar.
#pragma once

namespace VantorGame {

class GameControl;
class UIDaily;
struct GameState;

// The notice appears at most once per calendar day, and only at a start without a saved game; the
// calendar is made under the controller's object when it first opens.
class DailyEntry {
public:
    DailyEntry(GameControl& ctrl, GameState& state) : ctrl_(ctrl), state_(state) {}

    bool NeedShowDailyNotice();
    void ShowDailyNotice();
    void ShowDailyBottomTip();
    // Only while the calendar clock holds a reading.
    void OpenDailyCalendar();
    // The calendar, made on first use; nullptr (logged) without its template.
    UIDaily* Calendar();

private:
    GameControl& ctrl_;
    GameState& state_;
};

}  // namespace VantorGame
