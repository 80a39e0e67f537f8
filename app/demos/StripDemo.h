#pragma once

namespace engine {
class Scene;
}

namespace hickory::app {

// `--demo strip`: the four rooms' cards in a strip that follows a drag,
// glides on and snaps a card onto the middle when let go, and springs back
// when pulled past its first or last card.
bool BuildStripDemo(engine::Scene& scene);

}  // namespace hickory::app
