/*
 * Keeps a scene's root objects in order and owns them through unique_ptr. Lookups hand out raw
 * pointers while ownership stays here; RemoveRoot passes it to the caller. The destructor goes
 * through Clear, so teardown runs while the scene still exists.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

Scene::Scene(std::string name) : name_(std::move(name)) {}

Scene::~Scene() { Clear(); }

void Scene::Clear() {
    // Callbacks may create or destroy objects, so take the roots out one at a time.
    while (!roots_.empty()) {
        // Held in a local, the object is off the list during Teardown and is freed when this
        // iteration ends.
        std::unique_ptr<GameObject> last = std::move(roots_.back());
        roots_.pop_back();
        if (!last->destroyed()) last->Teardown();
    }
}

// Returns the first match in root order, passing over roots already marked destroyed.
GameObject* Scene::FindRoot(std::string_view name) const {
    for (const auto& r : roots_)
        if (r->name() == name && !r->destroyed()) return r.get();
    return nullptr;
}

void Scene::AddRoot(std::unique_ptr<GameObject> object) {
    object->SetScene(this);
    roots_.push_back(std::move(object));
}

std::unique_ptr<GameObject> Scene::RemoveRoot(const GameObject* object) {
    const int i = IndexOf(object);
    if (i < 0) return nullptr;
    std::unique_ptr<GameObject> out = std::move(roots_[static_cast<size_t>(i)]);
    roots_.erase(roots_.begin() + i);
    return out;
}

int Scene::IndexOf(const GameObject* object) const {
    for (size_t i = 0; i < roots_.size(); ++i)
        if (roots_[i].get() == object) return static_cast<int>(i);
    return -1;
}

// The index counts positions after the removal: moving A in [A, B, C] to 2 gives [B, C, A].
void Scene::MoveRoot(const GameObject* object, int index) {
    const int from = IndexOf(object);
    if (from < 0) return;
    auto owned = std::move(roots_[static_cast<size_t>(from)]);
    roots_.erase(roots_.begin() + from);
    index = std::clamp(index, 0, static_cast<int>(roots_.size()));
    roots_.insert(roots_.begin() + index, std::move(owned));
}

}  // namespace engine
