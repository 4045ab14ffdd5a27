// Screen templates: JSON trees of named objects with transforms and components, instantiated under a parent.
#pragma once

// A template node:
//   {"name": "Panel", "active": true, "rect": true,
//    "position": [x, y, z], "rotation": degrees, "scale": [x, y, z],
//    "anchorMin": [x, y], "anchorMax": [x, y], "pivot": [x, y], "size": [w, h],  // sizeDelta
//    "anchoredPosition": [x, y],
//    "components": [{"component": "Image", ...settings of that type}],
//    "children": [node, ...],
//    "template": "Prefabs/Other"}   // instead of a body: another template, with the fields above
//                                   // (name, active, placement) applied over its root
// "rect" defaults to true under a rect parent and false otherwise. A component's type is named by
// "component" ("type" is read when "component" is missing, for components that have no setting of
// that name). Component types are those
// registered with ComponentRegistry. A bad node or setting is logged and skipped, never fatal;
// references by name path are bound once the whole tree exists, each from the root of the template
// that declares its component (an included template keeps its own paths, as when it stands alone).

#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class GameObject;

class ScreenTemplate {
public:
    // The template at a resource path ("Prefabs/UIDialog") made under parent (nullptr: a root of the
    // active scene). nullptr, logged, when the template is missing or unreadable.
    static GameObject* Instantiate(std::string_view path, GameObject* parent = nullptr);
    // The same from a parsed document; source names it in log lines.
    static GameObject* Instantiate(const nlohmann::json& node, GameObject* parent, std::string_view source);
    // Forgets parsed templates (after the resource folder changed).
    static void ClearCache();
};

}  // namespace engine
