/*
 * Keeps a list of page positions and one target among them, and moves the scroll view a little
 * towards that target in each Update. UpdatePages rebuilds the list when the number of active
 * children changes, and Snap picks the target again after a rebuild or a drag. The current page is
 * not stored: it is found by looking the target up in the list.
 */
#include "presentation/ScrollPage.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/ui/ScrollRect.h"

namespace VantorGame {

engine::ScrollRect* ScrollPage::Rect() {
    if (!rect_) rect_.reset(gameObject()->GetComponent<engine::ScrollRect>());
    return rect_.get();
}

void ScrollPage::Start() {
    Rect();
    GoBackToZero();
    startime = engine::Time::time();
}

void ScrollPage::GoBackToZero() {
    // The position is reset first because SetCurrentPage may rebuild the pages, and Snap then
    // reads the position.
    if (engine::ScrollRect* r = Rect()) r->SetHorizontalNormalizedPosition(0);
    SetCurrentPage(0);
}

void ScrollPage::Update() {
    if (engine::Time::time() - startime < delay) return;
    engine::ScrollRect* r = Rect();
    if (!r) return;
    UpdatePages();
    float position = r->horizontalNormalizedPosition();
    if (!isDrag && !pages.empty()) {
        // The clamp stops a slow frame from overshooting: 0.2 s x 8 = 1.6 becomes 1 and lands on
        // the target, while 0.01 s covers 0.08 of the remaining way.
        const float t = std::clamp(engine::Time::deltaTime() * smooting, 0.0f, 1.0f);
        position += (targethorizontal - position) * t;
    }
    r->SetHorizontalNormalizedPosition(std::clamp(position, 0.0f, 1.0f));
}

void ScrollPage::UpdatePages() {
    engine::ScrollRect* r = Rect();
    engine::RectTransform* content = r ? r->content() : nullptr;
    size_t count = 0;
    if (content)
        for (size_t i = 0; i < content->gameObject()->childCount(); ++i)
            if (content->gameObject()->child(i)->activeSelf()) ++count;
    if (count == pages.size()) return;
    pages.clear();  // no active child: no page to glide to
    // Three pages sit at 0, 0.5 and 1. A single page is handled apart because count - 1 would be
    // zero.
    for (size_t i = 0; i < count; ++i)
        pages.push_back(count == 1 ? 0.0f : static_cast<float>(i) / static_cast<float>(count - 1));
    Snap();
}

int ScrollPage::CurrentPage() const {
    // Exact comparison works because targets are copied from this list, not computed anew.
    auto it = std::find(pages.begin(), pages.end(), targethorizontal);
    return it == pages.end() ? 0 : static_cast<int>(it - pages.begin());
}

void ScrollPage::Snap() {
    if (pages.empty()) {
        targethorizontal = 0;
        return;
    }
    int page = CurrentPage();
    engine::ScrollRect* r = Rect();
    const float d = (r ? r->horizontalNormalizedPosition() : 0.0f) - pages[static_cast<size_t>(page)];
    const int last = static_cast<int>(pages.size()) - 1;
    // With three pages the threshold is 0.01 x 0.5 = 0.005. Released at 0.52 with the target at
    // 0.5, d is 0.02 and the view goes on to the page at 1, although 0.5 is nearer.
    if (pages.size() > 1 && std::fabs(d) >= 0.01f * (pages[1] - pages[0])) {
        if (d > 0 && page < last) {
            ++page;
            if (mNextPageCallback_) mNextPageCallback_();
        } else if (d < 0 && page > 0) {
            --page;
            if (mLastPageCallback_) mLastPageCallback_();
        }
    }
    targethorizontal = pages[static_cast<size_t>(page)];
}

void ScrollPage::SetCurrentPage(int index) {
    UpdatePages();
    if (pages.empty()) return;
    const int page = std::clamp(index, 0, static_cast<int>(pages.size()) - 1);
    targethorizontal = pages[static_cast<size_t>(page)];
}

bool ScrollPage::NextPage() {
    UpdatePages();
    const int page = CurrentPage();
    // Without pages CurrentPage gives 0, and 1 >= 0 returns here before the list is indexed.
    if (page + 1 >= static_cast<int>(pages.size())) return false;
    targethorizontal = pages[static_cast<size_t>(page) + 1];
    return true;
}

void ScrollPage::UpdateTogglesState() {
    for (const auto& t : ui_Toggle)
        if (t) t->SetActive(false);
    const size_t page = static_cast<size_t>(CurrentPage());
    if (page < ui_Toggle.size() && ui_Toggle[page]) ui_Toggle[page]->SetActive(true);
}

void ScrollPage::OnBeginDrag(engine::PointerEventData&) { isDrag = true; }

void ScrollPage::OnEndDrag(engine::PointerEventData&) {
    isDrag = false;
    // The glide to the page is the pager's: the view's own inertia would pull against it.
    if (engine::ScrollRect* r = Rect()) r->StopMovement();
    Snap();
}

}  // namespace VantorGame
