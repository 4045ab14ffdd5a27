// Makes the interface controls known to screen templates by name (see README.md for their settings).
#pragma once

namespace engine {

// Registers Button, Toggle, ToggleGroup, HorizontalLayoutGroup, VerticalLayoutGroup,
// GridLayoutGroup, ContentSizeFitter, LayoutElement and ScrollRect with the ComponentRegistry,
// with binders that resolve their references by name path (ObjectPath). Call once at start-up.
void RegisterUiComponents();

}  // namespace engine
