/*
 * Looks up template parts by path and wires button clicks. Lookups go through Object or Component,
 * and only Button reports a missing part, since an absent button leaves the user nothing to press.
 */
#include "presentation/PartFinder.h"

#include <utility>

#include "engine/core/Check.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"

namespace VantorGame {

engine::Ref<engine::GameObject> PartFinder::Object(const std::string& path) const {
    return engine::Ref<engine::GameObject>(root_ ? root_->FindChild(path) : nullptr);
}

engine::Ref<engine::Text> PartFinder::Text(const std::string& path) const { return Component<engine::Text>(path); }

engine::Ref<engine::Button> PartFinder::Button(const std::string& path, std::function<void()> onClick) const {
    engine::Ref<engine::Button> button = Component<engine::Button>(path);
    if (engine::Button* b = button.get()) {
        // Listeners add up, so binding the same button twice would run its action twice per click.
        if (onClick) b->onClick().AddListener(std::move(onClick));
    } else {
        engine::Check::Recover("template", "{} has no button '{}'; it does nothing", owner_, path);
    }
    return button;
}

}  // namespace VantorGame
