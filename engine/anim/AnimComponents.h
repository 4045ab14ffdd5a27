// Registers Animator, Animation and TweenAnimation with the component registry, for screen templates.
#pragma once

namespace engine {

// Call once at start-up (a static library would drop a static initialiser). Safe to call again.
void RegisterAnimComponents();

}  // namespace engine
