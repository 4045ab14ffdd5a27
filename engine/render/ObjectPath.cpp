/*
 * Walks a slash-separated name path one step at a time from a chosen starting object, and gives
 * null as soon as a step finds no object.
 */
#include "engine/render/ObjectPath.h"

#include "engine/core/GameObject.h"

namespace engine {

GameObject* ObjectPath::Resolve(GameObject& self, GameObject& root, std::string_view path) {
    if (path.empty()) return nullptr;
    GameObject* at = &root;
    if (path.front() == '/') {
        path.remove_prefix(1);
    } else if (path == "." || path == ".." || path.starts_with("./") || path.starts_with("../")) {
        at = &self;
    }
    while (!path.empty() && at) {
        const size_t slash = path.find('/');
        const std::string_view step = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty steps are skipped, so "a//b" and "a/b/" reach the same object as "a/b".
        if (step.empty() || step == ".") continue;
        if (step == "..") {
            at = at->parent();
            continue;
        }
        GameObject* next = nullptr;
        // When siblings share a name, the first one in child order wins.
        for (size_t i = 0; i < at->childCount() && !next; ++i)
            if (at->child(i)->name() == step) next = at->child(i);
        at = next;
    }
    return at;
}

}  // namespace engine
