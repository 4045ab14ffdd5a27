/*
 * Builds the object tree and keeps its ownership: a parent or a scene holds each object in a
 * unique_ptr, and a move to another parent goes through DetachFromParent, which hands that pointer
 * over. Active state flows downwards: an object combines its own flag with its parent's state,
 * refreshes its behaviours, then passes the result to its children. Destroy marks and queues,
 * while DestroyImmediate tears down, detaches and frees at once. Teardown has to come before the
 * memory is freed, because it makes the lifecycle calls and the destructor makes none.
 */
#include "engine/core/GameObject.h"

#include <stdexcept>

#include <spdlog/spdlog.h>

#include "engine/core/Application.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
Application& App() {
    Application* app = Application::Instance();
    if (!app) throw std::logic_error("objects need a running Application");
    return *app;
}

// "a/b/c" gives "a" and "b/c"; a path without a slash gives itself and an empty rest.
std::pair<std::string_view, std::string_view> SplitFirst(std::string_view path) {
    const size_t slash = path.find('/');
    if (slash == std::string_view::npos) return {path, {}};
    return {path.substr(0, slash), path.substr(slash + 1)};
}
}  // namespace

GameObject::GameObject(std::string name, Kind kind) : name_(std::move(name)), token_(std::make_shared<int>(0)) {
    std::unique_ptr<Transform> t;
    if (kind == Kind::Rect)
        t = std::make_unique<RectTransform>();
    else
        t = std::make_unique<Transform>();
    // The transform bypasses Attach and is stored first, so its owner is set by hand here.
    transform_ = t.get();
    t->owner_ = this;
    components_.push_back(std::move(t));
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, GameObject* parent, Kind kind) {
    Application& app = App();
    std::unique_ptr<GameObject> made(new GameObject(std::move(name), kind));
    GameObject* raw = made.get();
    // A parent that is already torn down is treated like no parent, and the object becomes a root
    // of the active scene.
    if (parent && !parent->destroyed_) {
        raw->parent_ = parent;
        raw->SetScene(parent->scene_);
        parent->children_.push_back(std::move(made));
        raw->activeInHierarchy_ = parent->activeInHierarchy_;
    } else {
        app.activeScene().AddRoot(std::move(made));
    }
    return raw;
}

void GameObject::Destroy(GameObject* object) {
    if (!object || object->destroyed_ || object->destroyPending_) return;
    // Marking the whole subtree makes a later Destroy on a descendant return early, since tearing
    // down this object covers it.
    object->MarkDestroyPending();
    App().QueueDestroy(object);
}

void GameObject::Destroy(Component* component) {
    if (!component || component->destroyPending_ || !component->owner_) return;
    if (component == component->owner_->transform_) {
        spdlog::warn("a transform cannot be destroyed on its own; destroy its object '{}'", component->owner_->name_);
        return;
    }
    component->destroyPending_ = true;
    App().QueueDestroy(component);
}

void GameObject::DestroyImmediate(GameObject* object) {
    if (!object || object->destroyed_) return;
    // Teardown runs while the object is still linked, so its callbacks can still reach the parent
    // and siblings.
    object->Teardown();
    std::unique_ptr<GameObject> owned = object->DetachFromParent();
    owned.reset();
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
    if (!object || object->destroyed_) return;
    GameObject* root = object;
    while (root->parent_) root = root->parent_;
    if (root != object) spdlog::warn("DontDestroyOnLoad applies to root objects; keeping '{}'", root->name_);
    Scene& keep = App().persistentScene();
    if (root->scene_ == &keep) return;
    std::unique_ptr<GameObject> owned = root->DetachFromParent();
    keep.AddRoot(std::move(owned));
}

GameObject* GameObject::Find(std::string_view path) {
    Application& app = App();
    auto [first, rest] = SplitFirst(path);
    // The active scene wins over the persistent one. If its matching root lacks the rest of the
    // path, the persistent scene is still tried.
    for (Scene* s : {&app.activeScene(), &app.persistentScene()}) {
        if (GameObject* root = s->FindRoot(first)) {
            GameObject* found = rest.empty() ? root : root->FindChild(rest);
            if (found) return found;
        }
    }
    return nullptr;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active || destroyed_) return;
    activeSelf_ = active;
    UpdateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::UpdateActiveInHierarchy(bool parentActive) {
    const bool now = parentActive && activeSelf_;
    // When the combined state is unchanged, the children's input is unchanged too, so the subtree
    // needs no visit. An inactive child under a parent being switched on stops here.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    // Snapshot: callbacks may add components.
    std::vector<Behaviour*> behaviours;
    for (const auto& c : components_)
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !c->destroyPending_) behaviours.push_back(b);
    for (Behaviour* b : behaviours) {
        if (destroyed_) return;
        b->Refresh();
    }
    // Goes by index because a callback may add children, and a growing vector would invalidate
    // iterators.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->UpdateActiveInHierarchy(activeInHierarchy_);
}

GameObject* GameObject::FindChild(std::string_view path) const {
    if (path.empty()) return const_cast<GameObject*>(this);
    auto [first, rest] = SplitFirst(path);
    for (const auto& c : children_) {
        if (c->name_ == first && !c->destroyed_) {
            if (rest.empty()) return c.get();
            // Siblings may share a name: with two children "a", of which only the second holds
            // "b", "a/b" fails in the first and is found in the second.
            if (GameObject* found = c->FindChild(rest)) return found;
        }
    }
    return nullptr;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (destroyed_ || parent == parent_) return;
    // Such a move would make the object own itself through its descendants and cut the loop off
    // from any scene.
    if (parent && (parent == this || parent->IsChildOf(this))) {
        spdlog::error("cannot put '{}' under its own descendant '{}'", name_, parent->name_);
        return;
    }
    // World values depend on the current parent, so they are read before the object is detached.
    const Vector3 worldPos = transform_->position();
    const float worldRot = transform_->rotation();
    const Vector3 worldScale = transform_->lossyScale();

    Scene* scene = scene_;
    std::unique_ptr<GameObject> owned = DetachFromParent();
    if (parent) {
        parent_ = parent;
        SetScene(parent->scene_);
        parent->children_.push_back(std::move(owned));
    } else {
        scene->AddRoot(std::move(owned));
    }
    if (worldPositionStays) {
        transform_->SetPosition(worldPos);
        transform_->SetRotation(worldRot);
        const Vector3 ps = parent ? parent->transform_->lossyScale() : Vector3::One();
        // Local scale is world scale divided by the new parent's: 2 under a parent scaled 4
        // becomes 0.5. A parent scale of zero cannot be divided out, so the world value is used as
        // it is.
        auto div = [](float a, float b) { return b != 0 ? a / b : a; };
        transform_->SetLocalScale({div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)});
    }
    UpdateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

int GameObject::siblingIndex() const {
    if (!parent_) return scene_ ? scene_->IndexOf(this) : 0;
    for (size_t i = 0; i < parent_->children_.size(); ++i)
        if (parent_->children_[i].get() == this) return static_cast<int>(i);
    return 0;
}

void GameObject::SetSiblingIndex(int index) {
    if (!parent_) {
        if (scene_) scene_->MoveRoot(this, index);
        return;
    }
    auto& siblings = parent_->children_;
    const int from = siblingIndex();
    auto owned = std::move(siblings[static_cast<size_t>(from)]);
    siblings.erase(siblings.begin() + from);
    // The range is taken after removal, so the index is the final position. With four siblings
    // three remain, and 3 or anything larger puts the object last, which SetAsLastSibling relies
    // on.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, std::move(owned));
}

bool GameObject::IsChildOf(const GameObject* ancestor) const {
    for (const GameObject* o = parent_; o; o = o->parent_)
        if (o == ancestor) return true;
    return false;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // The owner is set before registering and refreshing, so that the behaviour is already
    // attached when either call reaches it.
    raw->owner_ = this;
    components_.push_back(std::move(component));
    if (auto* b = dynamic_cast<Behaviour*>(raw)) {
        App().Register(b);
        b->Refresh();
    }
}

void GameObject::SetScene(Scene* scene) {
    scene_ = scene;
    for (auto& c : children_) c->SetScene(scene);
}

// The caller receives the ownership and has to keep it; letting the result go frees the object.
std::unique_ptr<GameObject> GameObject::DetachFromParent() {
    std::unique_ptr<GameObject> out;
    if (parent_) {
        auto& siblings = parent_->children_;
        for (size_t i = 0; i < siblings.size(); ++i) {
            if (siblings[i].get() == this) {
                out = std::move(siblings[i]);
                siblings.erase(siblings.begin() + static_cast<long>(i));
                break;
            }
        }
        parent_ = nullptr;
    } else if (scene_) {
        out = scene_->RemoveRoot(this);
    }
    return out;
}

// The object's live behaviours are all disabled before the first OnDestroy, and its own calls come
// before its children's. During its own callbacks destroyed() is still false and references still
// resolve; resetting the token afterwards makes them read as nullptr.
void GameObject::Teardown() {
    if (destroyed_) return;
    // Set first, so that a callback calling Destroy on this object does not queue it again.
    destroyPending_ = true;
    std::vector<Behaviour*> behaviours;
    for (const auto& c : components_)
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) behaviours.push_back(b);
    for (Behaviour* b : behaviours) {
        if (b->live_) {
            b->live_ = false;
            b->OnDisable();
        }
    }
    // A behaviour that never awoke gets no OnDestroy.
    for (Behaviour* b : behaviours)
        if (b->awoken_) b->OnDestroy();
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->Teardown();
    destroyed_ = true;
    token_.reset();
    // The Application may be gone already, in which case there is nothing to unregister from.
    if (Application* app = Application::Instance())
        for (Behaviour* b : behaviours) app->Unregister(b);
}

// Only the objects are flagged, not their components, so GetComponent still finds those until
// teardown.
void GameObject::MarkDestroyPending() {
    destroyPending_ = true;
    for (auto& c : children_) c->MarkDestroyPending();
}

void GameObject::RemoveDestroyedComponents() {
    // transform_ stays valid, because Destroy refuses to flag a transform on its own.
    std::erase_if(components_, [](const std::unique_ptr<Component>& c) { return c->destroyPending_; });
}

}  // namespace engine
