// Turns a horizontal scroll view into a pager: each active child of its content is a page, and a drag ends on a page.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/BeginDragHandler.h"
#include "engine/ui/EndDragHandler.h"

namespace engine {
class ScrollRect;
}

namespace VantorGame {

// Pages sit at horizontal normalized positions i / (count - 1) (a single page at 0) and follow the
// number of active children, checked every frame once `delay` seconds have passed since the start.
// Outside a drag the view glides to the target page (factor frame time x smooting per frame). A drag
// that ends at least one hundredth of a page away from the target goes one page in its direction
// and calls the next- or last-page callback; at the first or last page it stays and calls nothing.
class ScrollPage : public engine::Behaviour, public engine::BeginDragHandler, public engine::EndDragHandler {
public:
    std::vector<float> pages;
    float smooting = 8;
    float targethorizontal = 0;
    bool isDrag = false;
    double startime = 0;
    float delay = 0.1f;
    std::vector<engine::Ref<engine::GameObject>> ui_Toggle;

    void SetLastPageCallback(std::function<void()> c) { mLastPageCallback_ = std::move(c); }
    void SetNextPageCallback(std::function<void()> c) { mNextPageCallback_ = std::move(c); }

    void GoBackToZero();
    void UpdatePages();
    void SetCurrentPage(int index);
    // Aims at the next page; false (target kept) on the last page or without pages.
    bool NextPage();
    // Shows only the indicator of the target page.
    void UpdateTogglesState();
    // The page the view glides to (0 when the target is none of the pages).
    int CurrentPage() const;

    void Start() override;
    void Update() override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

private:
    void Snap();
    engine::ScrollRect* Rect();

    engine::Ref<engine::ScrollRect> rect_;
    std::function<void()> mLastPageCallback_, mNextPageCallback_;
};

}  // namespace VantorGame
