// Builds a list of status views: one item per configured status, numbered from 1.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace VantorGame {

// On its first frame (or at CreateItems) each entry of statusConfig becomes an instance of the
// item template (a resource path, "Prefabs/…") under uiListParent, keeping the template's own
// placement; its UIStatusController gets SetStatus(entry) and SetIndexText(position + 1). An item
// template without a UIStatusController is logged and its instances are left as they are.
class UIListManager : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> uiListParent;
    std::vector<int> statusConfig;
    std::string itemTemplate;

    void CreateItems();
    void Start() override;

private:
    bool created_ = false;
};

}  // namespace VantorGame
