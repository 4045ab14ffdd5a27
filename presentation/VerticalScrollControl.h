// Keeps a long vertical list light: only items inside the visible band show their content.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"

namespace engine {
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace VantorGame {

// Each child of itemsParent is an item whose first child is its content. An item is inside the band
// when its anchored y plus the list's anchored y lies strictly between verticalItemHeight / 2 and
// that minus (verticalItemHeight + VerticalItemSpacing) x canShowVerticalItemNum, where
// canShowVerticalItemNum is the whole number of items the viewport holds, plus 2. A re-check handles
// two items a frame (the first two at once); SetItemsVisible starts it afresh from the first item.
// With addVisibleListener the view's scrolling re-checks too: while a pass runs, scrolling lets it
// go on (it reads positions as it goes) and then run once more. Without a positive item height plus
// spacing every item shows (logged).
class VerticalScrollControl : public engine::Behaviour {
public:
    bool addVisibleListener = true;
    engine::Ref<engine::ScrollRect> mScrollRect;
    engine::Ref<engine::RectTransform> viewPort;
    engine::Ref<engine::RectTransform> itemsParent;
    float verticalItemHeight = 100;
    float VerticalItemSpacing = 0;

    int canShowVerticalItemNum() const { return canShow_; }
    void SetItemsVisible(float scrollPosition);
    bool rechecking() const { return recheck_.running(); }

    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Recheck();
    void OnScrolled(float scrollPosition);

    int canShow_ = 0;
    int listener_ = 0;
    bool moved_ = false;  // the list scrolled while a pass ran
    engine::RoutineHandle recheck_;
};

}  // namespace VantorGame
