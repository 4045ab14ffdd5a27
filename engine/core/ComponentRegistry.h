// Component types by name, so that screen templates (JSON) can add and configure them.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class Component;
class GameObject;

class ComponentRegistry {
public:
    // Adds the component to the object and applies the template's settings to it. Settings that
    // are missing keep their defaults; settings of the wrong type are logged and skipped.
    using Factory = std::function<Component*(GameObject& object, const nlohmann::json& settings)>;
    // Runs once the whole template has been made, so references by name path can be bound;
    // root is the template's root object.
    using Binder = std::function<void(Component& component, const nlohmann::json& settings, GameObject& root)>;

    static void Register(std::string type, Factory factory, Binder binder = nullptr);
    static const Factory* FindFactory(std::string_view type);
    static const Binder* FindBinder(std::string_view type);
    static std::vector<std::string> Types();
};

}  // namespace engine
