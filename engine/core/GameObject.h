// A named object of a scene: active flag, parent and ordered children, and its components.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"

namespace engine {

class Scene;
class Transform;

class GameObject {
public:
    enum class Kind { Plain, Rect };  // Rect objects carry a RectTransform (interface objects)

    // A new active object at the end of parent's children, or a root of the active scene.
    static GameObject* Create(std::string name, GameObject* parent = nullptr, Kind kind = Kind::Plain);
    static GameObject* CreateRect(std::string name, GameObject* parent = nullptr) {
        return Create(std::move(name), parent, Kind::Rect);
    }
    // Destroys the object and its children at the end of the frame (lifecycle calls run then).
    static void Destroy(GameObject* object);
    // Destroys a single component at the end of the frame.
    static void Destroy(Component* component);
    // Destroys now; never from inside one of the object's own components.
    static void DestroyImmediate(GameObject* object);
    // Moves a root object to the scene that outlives scene loads.
    static void DontDestroyOnLoad(GameObject* object);
    // The object at a path of names from a root of any loaded scene ("Root/Child/Leaf").
    static GameObject* Find(std::string_view path);

    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool destroyed() const { return destroyed_; }
    bool destroyPending() const { return destroyPending_; }
    Transform* transform() const { return transform_; }
    Scene* scene() const { return scene_; }
    // Expires when the object is destroyed; routines and deferred calls hold one.
    std::weak_ptr<const void> lifetime() const { return token_; }

    // Hierarchy. Sibling order is drawing order inside a container.
    GameObject* parent() const { return parent_; }
    size_t childCount() const { return children_.size(); }
    GameObject* child(size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
    // A descendant by a path of names ("a/b/c"); nullptr when any step is missing.
    GameObject* FindChild(std::string_view path) const;
    // Moves the object under a new parent (nullptr: a root of its scene), at the end of its children.
    // worldPositionStays keeps the world position, rotation and scale as far as they can be kept.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    int siblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    bool IsChildOf(const GameObject* ancestor) const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        Attach(std::move(owned));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending_) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending_) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (const auto& c : children_)
            if (T* t = c->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Scene;
    friend class Application;
    GameObject(std::string name, Kind kind);

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending_) out.push_back(t);
        for (const auto& c : children_) c->CollectInChildren(out, includeInactive);
    }
    void Attach(std::unique_ptr<Component> component);
    void UpdateActiveInHierarchy(bool parentActive);
    void SetScene(Scene* scene);
    std::unique_ptr<GameObject> DetachFromParent();
    // Runs OnDisable/OnDestroy on the subtree and marks it destroyed (memory is freed by the owner).
    void Teardown();
    void RemoveDestroyedComponents();
    // Marks the subtree so that it gets no further calls before it is torn down.
    void MarkDestroyPending();

    std::string name_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyed_ = false;
    bool destroyPending_ = false;
    Transform* transform_ = nullptr;
    Scene* scene_ = nullptr;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::shared_ptr<const void> token_;
};

}  // namespace engine
