#pragma once

namespace engine {
class Scene;
}

namespace hickory::app {

// `--demo settings`: a scrollable settings list with a title, a check box, a
// slider, a radio group and a button, each control editing a real option in
// the store (the music switch is the game's own), so that the values are
// there again at the next start.
bool BuildSettingsDemo(engine::Scene& scene);

}  // namespace hickory::app
