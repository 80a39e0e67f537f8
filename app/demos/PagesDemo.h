#pragma once

namespace engine {
class Scene;
}

namespace hickory::app {

// `--demo pages`: three pages under the game's application frame. The splash
// shows at start; the first page slides to the second; the second goes on to
// the third through the loading screen; back buttons, the home button and
// the Escape key come back. Child-locked buttons (one on the first page, one
// in each corner of the second) show their counting balloon and open the
// third page only after a two-second hold.
void BuildPagesDemo(engine::Scene& scene, bool showSplash);

}  // namespace hickory::app
