/*
 * Builds object trees from JSON in two phases. Build walks the nodes recursively, creating each
 * object, placing it, making its components and then its children, while queuing the components
 * that have a binder. Run then calls the queued binders, once every object a reference may name
 * exists, and finally activates the root if the template wants it active. Documents loaded by path
 * are parsed once and shared through a cache; a Builder holds the state of a single instantiation
 * and is not reused.
 */
#include "engine/storage/ScreenTemplate.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <spdlog/spdlog.h>

#include "engine/core/Check.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/data/JsonText.h"
#include "engine/storage/Resources.h"

namespace engine {

using nlohmann::json;

namespace {

// Keyed by resource path. The transparent comparator lets a string_view be looked up without
// building a string. There is no lock here, so callers must not use it from several threads at
// once.
std::map<std::string, std::shared_ptr<const json>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<const json>, std::less<>> cache;
    return cache;
}

// Only a successfully parsed object is cached; a missing or bad file gives nullptr and is tried
// again on the next request.
std::shared_ptr<const json> LoadDocument(std::string_view path) {
    auto& cache = Cache();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    const auto text = Resources::LoadText(path);
    if (!text) return nullptr;
    std::string why = "not a JSON object";
    auto doc = JsonText::Parse<json>(*text, &why);
    if (!doc || !doc->is_object()) {
        spdlog::error("screen template '{}' is {}", path, doc ? "not a JSON object" : why);
        return nullptr;
    }
    auto shared = std::make_shared<const json>(std::move(*doc));
    cache.emplace(std::string(path), shared);
    return shared;
}

// Every value of a node is read through these: a value of the wrong JSON type is logged and
// skipped (its default is used), never thrown.
std::string NameOf(const json& node) {
    if (!node.is_object()) return "?";
    auto it = node.find("name");
    return it != node.end() && it->is_string() ? it->get<std::string>() : std::string("?");
}

// Gives nothing both for an absent key and for a value of the wrong type, so callers need a single
// fallback. Only std::string and bool are handled: with another T, fits stays false and every
// present value is ignored.
template <class T>
std::optional<T> Read(const json& node, const char* key, std::string_view source) {
    auto it = node.find(key);
    if (it == node.end()) return std::nullopt;
    bool fits = false;
    if constexpr (std::is_same_v<T, std::string>)
        fits = it->is_string();
    else if constexpr (std::is_same_v<T, bool>)
        fits = it->is_boolean();
    if (!fits) {
        Check::Recover("screen template", "'{}': '{}' of '{}' should be {}, not {}; it is ignored", source, key,
                       NameOf(node), std::is_same_v<T, bool> ? "true or false" : "a text", it->type_name());
        return std::nullopt;
    }
    return it->get<T>();
}

// True only when all the values read were numbers. With n == 1 a bare number or a list works; with
// n == 3 two entries are enough and out[2] keeps what the caller put there, so "scale": [2, 2]
// over {1, 1, 1} gives {2, 2, 1}. Extra entries are ignored. On false, out may be partly
// overwritten: [5, "x"] has already stored 5, so use out only after true.
bool ReadFloats(const json& node, const char* key, float* out, size_t n, std::string_view source) {
    auto it = node.find(key);
    if (it == node.end()) return false;
    if (n == 1 && it->is_number()) {
        out[0] = it->get<float>();
        return true;
    }
    if (!it->is_array() || it->size() < (n == 3 ? 2 : n)) {
        Check::Recover("screen template", "'{}': '{}' of '{}' should hold {} numbers", source, key, NameOf(node), n);
        return false;
    }
    for (size_t i = 0; i < n && i < it->size(); ++i) {
        if (!(*it)[i].is_number()) {
            Check::Recover("screen template", "'{}': '{}' of '{}' holds a non-number", source, key, NameOf(node));
            return false;
        }
        out[i] = (*it)[i].get<float>();
    }
    return true;
}

// A binder call put off until the tree is complete. settings points inside the JSON document, so
// keep must live as long as it does, even if the cache is cleared meanwhile. The two Refs are
// checked for null before use, since a binder that ran earlier may have destroyed objects.
struct PendingBind {
    Ref<Component> component;
    const ComponentRegistry::Binder* binder;
    const json* settings;
    std::string type;
    std::shared_ptr<const json> keep;  // the document that owns settings
    Ref<GameObject> root;              // the root of the template that declares the component
};

struct Builder {
    std::string_view source;
    std::vector<PendingBind> binds;
    // The roots of the templates being built, outermost first: a component's references are paths
    // from the root of the template it is written in, whether that template stands alone or is
    // included in another.
    std::vector<GameObject*> roots;
    // The templates being built, outermost first: one of them included again is refused.
    std::vector<std::string> including;
    int depth = 0;
    bool rootActive = true;
    bool builtAny = false;

    GameObject* Run(const std::shared_ptr<const json>& doc, GameObject* parent) {
        GameObject* root = Build(*doc, parent, doc);
        if (!root) return nullptr;
        // Binders run in the order the components were made. Each has its own try block, so one
        // failing reference leaves the others bound and the tree is still returned.
        for (auto& p : binds) {
            Component* component = p.component.get();
            if (!component) continue;
            GameObject* own = p.root.get();
            try {
                (*p.binder)(*component, *p.settings, own ? *own : *root);
            } catch (const std::exception& e) {
                Check::Recover("screen template", "'{}': the references of component '{}' on '{}' failed: {}", source,
                               p.type, component->gameObject()->name(), e.what());
            }
        }
        if (rootActive) root->SetActive(true);
        return root;
    }

    // Fields absent from the node leave the transform as it is. That lets Include call this a
    // second time on a finished root, where only the fields the including node gives replace the
    // template's own. The rect fields are read only when the object has a RectTransform.
    void Place(GameObject* go, const json& node) {
        float v[3] = {0, 0, 0};
        Transform* t = go->transform();
        auto* rt = dynamic_cast<RectTransform*>(t);
        if (rt) {
            if (ReadFloats(node, "anchorMin", v, 2, source)) rt->SetAnchorMin({v[0], v[1]});
            if (ReadFloats(node, "anchorMax", v, 2, source)) rt->SetAnchorMax({v[0], v[1]});
            if (ReadFloats(node, "pivot", v, 2, source)) rt->SetPivot({v[0], v[1]});
            if (ReadFloats(node, "size", v, 2, source)) rt->SetSizeDelta({v[0], v[1]});
            if (ReadFloats(node, "anchoredPosition", v, 2, source)) rt->SetAnchoredPosition({v[0], v[1]});
        }
        v[2] = 0;
        if (ReadFloats(node, "position", v, 3, source)) t->SetLocalPosition({v[0], v[1], v[2]});
        float r = 0;
        if (ReadFloats(node, "rotation", &r, 1, source)) t->SetLocalRotation(r);
        float s[3] = {1, 1, 1};
        if (ReadFloats(node, "scale", s, 3, source)) t->SetLocalScale({s[0], s[1], s[2]});
    }

    // Builds another template in place of this node. Only templates still being built count as a
    // cycle: if A includes B and B includes A, the open list is A, B and the second A is refused,
    // while including B twice side by side is fine.
    GameObject* Include(const json& node, const std::string& path, GameObject* parent) {
        for (const std::string& open : including) {
            if (open == path) {
                spdlog::error("screen template '{}': '{}' includes '{}', which it is already inside; not included",
                              source, NameOf(node), path);
                return nullptr;
            }
        }
        // Must be taken before Build, which sets builtAny. When the include is itself the
        // outermost node, its "active" goes into rootActive for Run to apply, because activating
        // the root here would wake components before they are bound.
        const bool outermost = !builtAny;
        auto included = LoadDocument(path);
        if (!included) return nullptr;
        including.push_back(path);
        GameObject* go = Build(*included, parent, included);
        including.pop_back();
        if (!go) return nullptr;
        // The including node's name, placement and active state are applied after the included
        // tree is built, so they win over the values in the template.
        if (auto name = Read<std::string>(node, "name", source)) go->SetName(*name);
        Place(go, node);
        if (auto active = Read<bool>(node, "active", source)) {
            if (outermost)
                rootActive = *active;
            else
                go->SetActive(*active);
        }
        return go;
    }

    void AddComponents(GameObject* go, const json& node, const std::shared_ptr<const json>& doc) {
        auto comps = node.find("components");
        if (comps == node.end()) return;
        if (!comps->is_array()) {
            Check::Recover("screen template", "'{}': 'components' of '{}' should be a list", source, go->name());
            return;
        }
        for (const json& c : *comps) {
            if (!c.is_object()) {
                Check::Recover("screen template", "'{}': a component of '{}' is not an object", source, go->name());
                continue;
            }
            const char* key = c.contains("component") ? "component" : "type";
            const std::string type = Read<std::string>(c, key, source).value_or(std::string());
            const auto* factory = ComponentRegistry::FindFactory(type);
            if (!factory) {
                spdlog::error("screen template '{}': unknown component type '{}' on '{}'", source, type, go->name());
                continue;
            }
            Component* made = nullptr;
            try {
                made = (*factory)(*go, c);
            } catch (const std::exception& e) {
                spdlog::error("screen template '{}': component '{}' on '{}' failed: {}", source, type, go->name(),
                              e.what());
            }
            // A factory may give no component, and a type without a binder needs no second phase.
            // &c stays valid because doc is stored beside it; roots.back() is the root of the
            // template being read now, not of the whole tree.
            if (made)
                if (const auto* binder = ComponentRegistry::FindBinder(type))
                    binds.push_back({Ref<Component>(made), binder, &c, type, doc,
                                     Ref<GameObject>(roots.empty() ? nullptr : roots.back())});
        }
    }

    // Returns nullptr for a refused node, and the caller carries on with its siblings. The root
    // runs at depth 0, so 64 nested levels are built and the 65th is refused. An include takes two
    // levels, one for the including node and one for the included root.
    GameObject* Build(const json& node, GameObject* parent, const std::shared_ptr<const json>& doc) {
        if (!node.is_object()) {
            Check::Recover("screen template", "'{}': a node is not an object", source);
            return nullptr;
        }
        if (depth >= kMaxDepth) {
            spdlog::error("screen template '{}' nests too deeply", source);
            return nullptr;
        }
        ++depth;
        GameObject* go = nullptr;
        // A node with "template" creates no object of its own, and its "components" and "children"
        // are not read.
        if (node.contains("template")) {
            if (auto path = Read<std::string>(node, "template", source)) go = Include(node, *path, parent);
            --depth;
            return go;
        }
        const std::string name = Read<std::string>(node, "name", source).value_or("GameObject");
        const bool parentIsRect = parent && dynamic_cast<RectTransform*>(parent->transform());
        const bool rect = Read<bool>(node, "rect", source).value_or(parentIsRect);
        go = GameObject::Create(name, parent, rect ? GameObject::Kind::Rect : GameObject::Kind::Plain);
        // The outermost root stays inactive until the tree is complete and bound, so no component
        // wakes before its settings, children and references are in place.
        const bool active = Read<bool>(node, "active", source).value_or(true);
        const bool outermost = !builtAny;
        builtAny = true;
        go->SetActive(outermost ? false : active);
        if (outermost) rootActive = active;
        // Compared by address: only the top node of the current document is a template root. The
        // push and the pop below must stay paired, with no return between them, or later
        // components would bind against the wrong root.
        const bool templateRoot = &node == doc.get();
        if (templateRoot) roots.push_back(go);
        Place(go, node);
        AddComponents(go, node, doc);
        if (auto kids = node.find("children"); kids != node.end()) {
            if (kids->is_array()) {
                for (const json& k : *kids) Build(k, go, doc);
            } else {
                Check::Recover("screen template", "'{}': 'children' of '{}' should be a list", source, name);
            }
        }
        if (templateRoot) roots.pop_back();
        --depth;
        return go;
    }

    static constexpr int kMaxDepth = 64;
};

}  // namespace

GameObject* ScreenTemplate::Instantiate(std::string_view path, GameObject* parent) {
    auto doc = LoadDocument(path);
    if (!doc) {
        spdlog::error("screen template '{}' cannot be instantiated", path);
        return nullptr;
    }
    Builder b{path};
    // Listed as open from the start, so a template that includes itself directly is caught.
    b.including.emplace_back(path);
    return b.Run(doc, parent);
}

GameObject* ScreenTemplate::Instantiate(const json& node, GameObject* parent, std::string_view source) {
    Builder b{source};
    // The node is copied into a shared document, since queued binds point into it and need an
    // owner. No path is open at first, so only templates included from here on are checked for
    // cycles.
    return b.Run(std::make_shared<const json>(node), parent);
}

void ScreenTemplate::ClearCache() { Cache().clear(); }

}  // namespace engine
