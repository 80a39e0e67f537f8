#pragma once

#include <string>

#include "engine/SceneObject.h"
#include "tests/support/GameHarness.h"
#include "tests/support/Scenario.h"

namespace hickory {
class DigitalClockPage;
}

namespace hickory::testing {

// Sets the display to what the analog clock shows, with taps on plus and
// minus as a child would, and presses ok.
void AnswerDigitalClock(GameHarness& game, DigitalClockPage& page);

// Drags the piece in `place` (e.g. "Place1_1") onto the mouse in the pantry.
void DragCheeseToMouse(GameHarness& game, const std::string& place);

}  // namespace hickory::testing
