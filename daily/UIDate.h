// One day cell of the daily calendar: its number, crowns, the selection marker and the playable look.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerClickHandler.h"

namespace engine {
class Animation;
class GameObject;
class Text;
}  // namespace engine

namespace VantorGame {

// Finds its parts by name under its object (see "Prefabs/UIDailyDate"): the texts "Number" and
// "NumberSelected", the icons "Crown" and "PlatinumCrown", the marker "Today", the playable look
// "Before"; missing parts are skipped. A tap broadcasts "on_daily_item_click" with the cell; the
// calendar decides whether it can be selected. The crown award plays the cell's "GetCrown" clip.
class UIDate : public engine::Behaviour, public engine::PointerClickHandler {
public:
    static constexpr const char* kClickMessage = "on_daily_item_click";
    static constexpr const char* kGetCrownClip = "GetCrown";

    bool clickable = false;
    engine::Ref<engine::Text> uiNumber, uiNumberSelected;
    engine::Ref<engine::GameObject> uiIconCrown, uiIconPlatinumCrown, uiTodayIcon, uiBefore;
    int year = 0;
    int month = 0;
    int day = 0;  // 0 for a blank cell
    engine::Ref<engine::Animation> ani;

    // Finds the parts; the template calls it once its tree exists.
    void Bind();

    // The cell shows the day's number, without crowns or marker.
    void SetDate(int y, int m, int d);
    // No number, no crowns, no marker, not playable, not clickable.
    void Blank();
    void SetPlayable(bool playable);
    // At most one of the two crowns.
    void ShowCrown(bool crown, bool platinum);
    bool HasCrown() const;
    void ShowMarker(bool shown);
    bool MarkerShown() const;
    // The award: the crown (or platinum crown) appears with the "GetCrown" clip, and the cell is
    // announced as pressed, so the calendar selects it.
    void PlayGetCrown(bool platinum);

    void OnPointerClick(engine::PointerEventData& eventData) override;

private:
    bool bound_ = false;
};

}  // namespace VantorGame
