#pragma once

namespace engine {
class Scene;
}

namespace hickory::app {

// `--demo store`: the maker's side on the desktop, from the demo catalog
// (assets/Demo/AppsData). A text notification greets the grown-up at start
// (its OK is child-locked: hold it); "More games" opens the more-games panel
// with the related and other apps and the bundle (a tap asks the store, which
// the desktop writes to the log); the Escape key on the first page offers the
// exit promotion, whose every answer ends the demo.
void BuildStoreDemo(engine::Scene& scene, bool showSplash);

}  // namespace hickory::app
