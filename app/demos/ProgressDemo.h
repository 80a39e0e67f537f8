#pragma once

namespace engine {
class Scene;
}

namespace hickory::app {

// `--demo progress`: two progress bars, five stars along the top and three
// along the bottom, and buttons that move both on or back a step; newly
// reached stars pop with a sound.
bool BuildProgressDemo(engine::Scene& scene);

}  // namespace hickory::app
