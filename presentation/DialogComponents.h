// Makes a dialog type known to screen templates: the dialogs' settings, then its own parts once the tree exists.
#pragma once

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "presentation/UIDialog.h"

namespace VantorGame {

class DialogComponents {
public:
    // D derives from UIDialog and has Bind(), which finds its parts by path below its object.
    template <class D>
    static void Register(const char* type) {
        engine::ComponentRegistry::Register(
            type,
            [](engine::GameObject& o, const nlohmann::json& s) -> engine::Component* {
                auto* d = o.AddComponent<D>();
                UIDialog::Configure(*d, s);
                return d;
            },
            [](engine::Component& c, const nlohmann::json& s, engine::GameObject& root) {
                auto& d = static_cast<D&>(c);
                UIDialog::Bind(d, s, root);
                d.Bind();
            });
    }
};

}  // namespace VantorGame
