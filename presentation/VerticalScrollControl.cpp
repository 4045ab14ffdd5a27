#include "presentation/VerticalScrollControl.h"

#include "engine/core/Check.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/routines/RoutineWait.h"
#include "engine/routines/Routines.h"
#include "engine/ui/ScrollRect.h"

namespace VantorGame {

void VerticalScrollControl::Start() {
    if (!mScrollRect) mScrollRect.reset(gameObject()->GetComponent<engine::ScrollRect>());
    engine::ScrollRect* rect = mScrollRect.get();
    if (rect) {
        rect->SetHorizontal(false);
        if (!viewPort) viewPort.reset(rect->viewport());
        if (!itemsParent) itemsParent.reset(rect->content());
        if (addVisibleListener)
            listener_ = rect->onValueChanged().AddListener([this](engine::Vector2 p) { OnScrolled(p.y); });
    }
    const float step = verticalItemHeight + VerticalItemSpacing;
    if (step <= 0) {
        engine::Check::Recover("list", "'{}' has an item height plus spacing of {}; every item shows",
                               gameObject()->name(), step);
        canShow_ = 0;
    } else {
        const float height = viewPort ? viewPort->rect().height : 0.0f;
        canShow_ = static_cast<int>(height / step) + 2;
    }
}

void VerticalScrollControl::OnDestroy() {
    if (engine::ScrollRect* rect = mScrollRect.get(); rect && listener_)
        rect->onValueChanged().RemoveListener(listener_);
    listener_ = 0;
}

void VerticalScrollControl::SetItemsVisible(float) {
    recheck_.Stop();
    moved_ = false;
    recheck_ = engine::Routines::Start(gameObject(), Recheck());
}

void VerticalScrollControl::OnScrolled(float scrollPosition) {
    // A list that moves every frame (a drag, a glide) would restart the pass every frame, and items
    // past the first few would keep a stale state until it stops. The running pass reads positions as
    // it goes, and one more pass follows it for the items it had already passed.
    if (recheck_.running())
        moved_ = true;
    else
        SetItemsVisible(scrollPosition);
}

engine::Routine VerticalScrollControl::Recheck() {
    const float step = verticalItemHeight + VerticalItemSpacing;
    const float upper = verticalItemHeight * 0.5f;
    const float lower = upper - step * static_cast<float>(canShow_);
    for (size_t i = 0;; ++i) {
        engine::RectTransform* list = itemsParent.get();
        if (!list) co_return;
        if (i >= list->gameObject()->childCount()) {  // the list may change between frames
            if (!moved_) co_return;
            moved_ = false;
            i = static_cast<size_t>(-1);
            continue;
        }
        engine::GameObject* item = list->gameObject()->child(i);
        if (engine::GameObject* content = item->child(0)) {
            const auto* placed = dynamic_cast<engine::RectTransform*>(item->transform());
            const float y = (placed ? placed->anchoredPosition().y : 0.0f) + list->anchoredPosition().y;
            content->SetActive(step <= 0 || (y > lower && y < upper));
        }
        if (i % 2 == 1) co_await engine::NextFrame();
    }
}

}  // namespace VantorGame
