#pragma once

namespace engine {
class Scene;
}

namespace hickory::app {

// `--demo popups`: one page with a button for each kind of pop-up (text,
// picture, input, free picture). Each opens its pop-up with sample text and
// a picture over the page; its buttons, its cross and the Escape key close
// it, newest first, and Escape on the bare page ends the demo. The name typed
// into the input pop-up greets the player on the page.
void BuildPopUpsDemo(engine::Scene& scene, bool showSplash);

}  // namespace hickory::app
