/*
 * Hooks a tap handler to the Button on the same object and turns the running tap count into a
 * colour and a label. A missing Button, Image or Text is skipped, so the component also works on
 * partial templates.
 */
#include "app/DemoTapCounter.h"

#include <fmt/format.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"

namespace fernhollow {

namespace {
// Cycles through a few looks, so every tap shows.
constexpr engine::Color kLooks[] = {
    {0.18f, 0.44f, 0.71f, 1}, {0.80f, 0.35f, 0.20f, 1}, {0.25f, 0.58f, 0.30f, 1}, {0.55f, 0.30f, 0.65f, 1}};
}  // namespace

void DemoTapCounter::Start() {
    if (auto* button = gameObject()->GetComponent<engine::Button>()) button->onClick().AddListener([this] { OnTap(); });
}

void DemoTapCounter::OnTap() {
    ++taps_;
    // The count is raised first, so the first tap takes look 1 and the fourth wraps round to look
    // 0.
    if (auto* image = gameObject()->GetComponent<engine::Image>()) image->SetColor(kLooks[taps_ % std::size(kLooks)]);
    if (auto* label = gameObject()->GetComponentInChildren<engine::Text>())
        label->SetText(fmt::format("Tapped {}×", taps_));
}

void DemoTapCounter::Register() {
    engine::ComponentRegistry::Register("DemoTapCounter", [](engine::GameObject& o, const nlohmann::json&) {
        return o.AddComponent<DemoTapCounter>();
    });
}

}  // namespace fernhollow
