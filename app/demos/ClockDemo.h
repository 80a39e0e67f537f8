#pragma once

namespace engine {
class Scene;
}

namespace hickory::app {

// `--demo clock`: one big clock on a sky over a meadow, its time in digits
// beside it; a finger or the mouse turns its hands. The scene is designed at
// 2048 x 1536 and scaled to fit the screen, so nothing is cut off on any
// aspect ratio. Needs the scene's Resources, Renderer and TextRenderer
// services; false, with an error line, when the clock's pictures are missing.
bool BuildClockDemo(engine::Scene& scene);

}  // namespace hickory::app
