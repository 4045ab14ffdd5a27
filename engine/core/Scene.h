// A loaded scene: the ordered root objects that it owns.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
    explicit Scene(std::string name);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& name() const { return name_; }
    size_t rootCount() const { return roots_.size(); }
    GameObject* root(size_t index) const { return index < roots_.size() ? roots_[index].get() : nullptr; }
    GameObject* FindRoot(std::string_view name) const;
    // Runs the destroy callbacks of every object and frees them.
    void Clear();

private:
    friend class GameObject;
    void AddRoot(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> RemoveRoot(const GameObject* object);
    int IndexOf(const GameObject* object) const;
    void MoveRoot(const GameObject* object, int index);

    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
