// Makes the drawing components known to screen templates by name (see README.md for their settings).
#pragma once

namespace engine {

// Registers Camera, Canvas, CanvasScaler, CanvasGroup, Image, RawImage, Text, RectMask and
// ParticleSystem with the ComponentRegistry. Call once at start-up (safe to call again).
void RegisterRenderComponents();

}  // namespace engine
