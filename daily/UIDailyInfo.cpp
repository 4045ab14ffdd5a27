/*
 * Keeps one help page active at a time; the buttons and the opening of the dialog go through
 * ShowPage, which binds the parts if needed.
 */
#include "daily/UIDailyInfo.h"

#include "engine/core/GameObject.h"
#include "presentation/PartFinder.h"

namespace VantorGame {

void UIDailyInfo::Bind() {
    if (bound_) return;
    bound_ = true;
    engine::GameObject* self = gameObject();
    if (engine::GameObject* list = self->FindChild("Panel/Pages"))
        for (size_t i = 0; i < list->childCount(); ++i) pages.emplace_back(list->child(i));
    const PartFinder parts(self, "UIDailyInfo");
    parts.Button("Panel/Prev", [this] { OnPrev(); });
    parts.Button("Panel/Next", [this] { OnNext(); });
    parts.Button("Panel/Continue", [this] { OnContinue(); });
    parts.Button("Panel/Confirm", [this] { OnConfirm(); });
}

void UIDailyInfo::ShowPage(int page) {
    Bind();
    const int count = static_cast<int>(pages.size());
    // In C++ % keeps the minus sign, hence the added count: with 4 pages, -1 becomes 3 and 4
    // becomes 0.
    index = count > 0 ? ((page % count) + count) % count : 0;
    for (int i = 0; i < count; ++i)
        if (engine::GameObject* o = pages[i].get()) o->SetActive(i == index);
}

void UIDailyInfo::OnContinue() {
    if (index + 1 < static_cast<int>(pages.size())) {
        ShowPage(index + 1);
        return;
    }
    // Resets the kept index before closing, as BeforeShow reopens at that page.
    ShowPage(0);
    Close(true);
}

}  // namespace VantorGame
