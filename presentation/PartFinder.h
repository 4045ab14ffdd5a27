// Finds a screen's parts by their paths below its root object, for the screens' Bind.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace VantorGame {

// A missing part gives an empty Ref; a missing button is also reported as a template fault
// ("template: <owner> has no button '<path>'; it does nothing"), as the screen then cannot be
// operated there.
class PartFinder {
public:
    PartFinder(engine::GameObject* root, std::string owner) : root_(root), owner_(std::move(owner)) {}

    engine::Ref<engine::GameObject> Object(const std::string& path) const;
    engine::Ref<engine::Text> Text(const std::string& path) const;
    // The button at path, with onClick (when it is not empty) added to its listeners.
    engine::Ref<engine::Button> Button(const std::string& path, std::function<void()> onClick) const;

    template <class T>
    engine::Ref<T> Component(const std::string& path) const {
        engine::GameObject* o = root_ ? root_->FindChild(path) : nullptr;
        return engine::Ref<T>(o ? o->GetComponent<T>() : nullptr);
    }

private:
    engine::GameObject* root_;
    std::string owner_;
};

}  // namespace VantorGame
