// Finds an object of a template by a name path, relative to a component's object or from the template root.
#pragma once

#include <string_view>

namespace engine {

class GameObject;

// "." is the object itself, ".." its parent, "./a/b" and "../a" walk from there; "/" is the
// template root (of the template the component is written in, also when that one is included in
// another) and "/a/b" or plain "a/b" are children of the root by name ("" finds nothing).
class ObjectPath {
public:
    static GameObject* Resolve(GameObject& self, GameObject& root, std::string_view path);
};

}  // namespace engine
