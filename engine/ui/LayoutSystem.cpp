/*
 * Keeps the enabled groups and fitters in two lists and runs them in hierarchy order, once per
 * frame or on a direct RebuildNow call. Components add and remove themselves, and the lists hold
 * plain pointers without owning them, so a component has to leave before it is destroyed.
 */
#include "engine/ui/LayoutSystem.h"

#include <algorithm>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

namespace {
// Counts ancestors, so a root object is 0.
int Depth(const GameObject* o) {
    int d = 0;
    for (const GameObject* p = o->parent(); p; p = p->parent()) ++d;
    return d;
}

template <class T>
std::vector<std::pair<int, T*>> ByDepth(const std::vector<T*>& items, bool deepestFirst) {
    std::vector<std::pair<int, T*>> out;
    for (T* t : items)
        if (t->isActiveAndEnabled()) out.push_back({Depth(t->gameObject()), t});
    // The sort is stable, so items at equal depth keep the order in which they joined.
    std::stable_sort(out.begin(), out.end(), [&](const auto& a, const auto& b) {
        return deepestFirst ? a.first > b.first : a.first < b.first;
    });
    return out;
}
}  // namespace

LayoutSystem::LayoutSystem(Application& app) : app_(app) {
    system_ = app.AddSystem(
        FramePhase::LateUpdate, [this] { RebuildNow(); }, 100);
}

// The registered callback captures this, so it must not outlive the service.
LayoutSystem::~LayoutSystem() { app_.RemoveSystem(system_); }

void LayoutSystem::Add(LayoutGroup* group) {
    // A second Add of the same group is ignored, otherwise it would be laid out twice in a pass.
    if (std::find(groups_.begin(), groups_.end(), group) == groups_.end()) groups_.push_back(group);
}
void LayoutSystem::Remove(LayoutGroup* group) { std::erase(groups_, group); }
void LayoutSystem::Add(ContentSizeFitter* fitter) {
    if (std::find(fitters_.begin(), fitters_.end(), fitter) == fitters_.end()) fitters_.push_back(fitter);
}
void LayoutSystem::Remove(ContentSizeFitter* fitter) { std::erase(fitters_, fitter); }

void LayoutSystem::RebuildNow() {
    if (groups_.empty() && fitters_.empty()) return;
    // Both lists are copied before anything runs, so a component joining during the pass does not
    // disturb the loops and is first laid out in the next one.
    const auto fitters = ByDepth(fitters_, true);
    const auto groups = ByDepth(groups_, false);
    for (int axis = 0; axis < 2; ++axis) {
        for (const auto& [depth, f] : fitters) f->Apply(axis);
        for (const auto& [depth, g] : groups) g->SetChildren(axis);
    }
}

}  // namespace engine
