#include "engine/storage/ScreenTemplate.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <spdlog/spdlog.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/storage/Resources.h"

namespace engine {

using nlohmann::json;

namespace {

std::map<std::string, std::shared_ptr<const json>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<const json>, std::less<>> cache;
    return cache;
}

std::shared_ptr<const json> LoadDocument(std::string_view path) {
    auto& cache = Cache();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    const auto text = Resources::LoadText(path);
    if (!text) return nullptr;
    json doc = json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        spdlog::error("screen template '{}' is not a JSON object", path);
        return nullptr;
    }
    auto shared = std::make_shared<const json>(std::move(doc));
    cache.emplace(std::string(path), shared);
    return shared;
}

bool ReadFloats(const json& node, const char* key, float* out, size_t n, std::string_view source) {
    auto it = node.find(key);
    if (it == node.end()) return false;
    if (n == 1 && it->is_number()) {
        out[0] = it->get<float>();
        return true;
    }
    if (!it->is_array() || it->size() < (n == 3 ? 2 : n)) {
        spdlog::warn("screen template '{}': '{}' of '{}' should hold {} numbers", source, key,
                     node.value("name", std::string("?")), n);
        return false;
    }
    for (size_t i = 0; i < n && i < it->size(); ++i) {
        if (!(*it)[i].is_number()) {
            spdlog::warn("screen template '{}': '{}' of '{}' holds a non-number", source, key,
                         node.value("name", std::string("?")));
            return false;
        }
        out[i] = (*it)[i].get<float>();
    }
    return true;
}

struct PendingBind {
    std::weak_ptr<const void> alive;
    Component* component;
    const ComponentRegistry::Binder* binder;
    const json* settings;
    std::shared_ptr<const json> keep;  // the document that owns settings
};

struct Builder {
    std::string_view source;
    std::vector<PendingBind> binds;
    int depth = 0;
    bool rootActive = true;
    bool builtAny = false;

    GameObject* Run(const std::shared_ptr<const json>& doc, GameObject* parent) {
        GameObject* root = Build(*doc, parent, doc);
        if (!root) return nullptr;
        for (auto& p : binds)
            if (!p.alive.expired()) (*p.binder)(*p.component, *p.settings, *root);
        if (rootActive) root->SetActive(true);
        return root;
    }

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

    GameObject* Build(const json& node, GameObject* parent, const std::shared_ptr<const json>& doc) {
        if (!node.is_object()) {
            spdlog::warn("screen template '{}': a node is not an object", source);
            return nullptr;
        }
        if (++depth > 64) {
            spdlog::error("screen template '{}' nests too deeply (a template that includes itself?)", source);
            --depth;
            return nullptr;
        }
        GameObject* go = nullptr;
        if (auto inc = node.find("template"); inc != node.end() && inc->is_string()) {
            const bool outermost = !builtAny;
            const std::string path = inc->get<std::string>();
            auto included = LoadDocument(path);
            if (included) go = Build(*included, parent, included);
            if (go) {
                if (auto n = node.find("name"); n != node.end() && n->is_string()) go->SetName(n->get<std::string>());
                Place(go, node);
                if (auto a = node.find("active"); a != node.end() && a->is_boolean()) {
                    if (outermost)
                        rootActive = a->get<bool>();
                    else
                        go->SetActive(a->get<bool>());
                }
            }
            --depth;
            return go;
        }
        const std::string name = node.value("name", std::string("GameObject"));
        bool parentIsRect = parent && dynamic_cast<RectTransform*>(parent->transform());
        bool rect = parentIsRect;
        if (auto r = node.find("rect"); r != node.end() && r->is_boolean()) rect = r->get<bool>();
        go = GameObject::Create(name, parent, rect ? GameObject::Kind::Rect : GameObject::Kind::Plain);
        // The outermost root stays inactive until the tree is complete and bound, so no component
        // wakes before its settings, children and references are in place.
        const bool active = node.value("active", true);
        const bool outermost = !builtAny;
        builtAny = true;
        go->SetActive(outermost ? false : active);
        if (outermost) rootActive = active;
        Place(go, node);
        if (auto comps = node.find("components"); comps != node.end() && comps->is_array()) {
            for (const json& c : *comps) {
                std::string type;
                if (c.is_object())
                    type =
                        c.contains("component") ? c.value("component", std::string()) : c.value("type", std::string());
                const auto* factory = ComponentRegistry::FindFactory(type);
                if (!factory) {
                    spdlog::error("screen template '{}': unknown component type '{}' on '{}'", source, type, name);
                    continue;
                }
                Component* made = nullptr;
                try {
                    made = (*factory)(*go, c);
                } catch (const std::exception& e) {
                    spdlog::error("screen template '{}': component '{}' on '{}' failed: {}", source, type, name,
                                  e.what());
                }
                if (made)
                    if (const auto* binder = ComponentRegistry::FindBinder(type))
                        binds.push_back({go->lifetime(), made, binder, &c, doc});
            }
        }
        if (auto kids = node.find("children"); kids != node.end() && kids->is_array())
            for (const json& k : *kids) Build(k, go, doc);
        --depth;
        return go;
    }
};

}  // namespace

GameObject* ScreenTemplate::Instantiate(std::string_view path, GameObject* parent) {
    auto doc = LoadDocument(path);
    if (!doc) {
        spdlog::error("screen template '{}' cannot be instantiated", path);
        return nullptr;
    }
    Builder b{path};
    return b.Run(doc, parent);
}

GameObject* ScreenTemplate::Instantiate(const json& node, GameObject* parent, std::string_view source) {
    Builder b{source};
    return b.Run(std::make_shared<const json>(node), parent);
}

void ScreenTemplate::ClearCache() { Cache().clear(); }

}  // namespace engine
