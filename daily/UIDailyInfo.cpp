#include "daily/UIDailyInfo.h"

#include <functional>

#include "engine/core/Check.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace VantorGame {

void UIDailyInfo::Bind() {
    if (bound_) return;
    bound_ = true;
    engine::GameObject* self = gameObject();
    if (engine::GameObject* list = self->FindChild("Panel/Pages"))
        for (size_t i = 0; i < list->childCount(); ++i) pages.emplace_back(list->child(i));
    auto button = [self](const char* path, std::function<void()> onClick) {
        engine::GameObject* o = self->FindChild(path);
        if (engine::Button* b = o ? o->GetComponent<engine::Button>() : nullptr)
            b->onClick().AddListener(std::move(onClick));
        else
            engine::Check::Recover("template", "UIDailyInfo has no button '{}'; it does nothing", path);
    };
    button("Panel/Prev", [this] { OnPrev(); });
    button("Panel/Next", [this] { OnNext(); });
    button("Panel/Continue", [this] { OnContinue(); });
    button("Panel/Confirm", [this] { OnConfirm(); });
}

void UIDailyInfo::ShowPage(int page) {
    Bind();
    const int count = static_cast<int>(pages.size());
    index = count > 0 ? ((page % count) + count) % count : 0;
    for (int i = 0; i < count; ++i)
        if (engine::GameObject* o = pages[i].get()) o->SetActive(i == index);
}

void UIDailyInfo::OnContinue() {
    if (index + 1 < static_cast<int>(pages.size())) {
        ShowPage(index + 1);
        return;
    }
    ShowPage(0);
    Close(true);
}

}  // namespace VantorGame
