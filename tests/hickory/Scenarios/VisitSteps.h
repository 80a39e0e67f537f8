#pragma once

#include <string>

#include "engine/SceneObject.h"
#include "tests/support/GameHarness.h"

namespace hickory {
class DigitalClockPage;
}

namespace hickory::testing {

// A slide, and the page's wait before it counts as loaded.
constexpr double kPageChange = 1.5;

// The name of the page's object that is shown now; empty before the first.
std::string ShownPage();

// The object at `path` under the page object `page`; fails the test without it.
engine::SceneObject* On(GameHarness& game, const std::string& page, const std::string& path);

// Taps the object's origin and waits for the page change that may follow.
void TapOn(GameHarness& game, const std::string& page, const std::string& path);

// Until the named page is shown and loaded; false on time-out.
bool WaitForPage(GameHarness& game, const std::string& page, double maxSeconds = 20.0);

// Sets the display to what the analog clock shows, with taps on plus and
// minus as a child would, and presses ok.
void AnswerDigitalClock(GameHarness& game, DigitalClockPage& page);

// Drags the piece in `place` (e.g. "Place1_1") onto the mouse in the pantry.
void DragCheeseToMouse(GameHarness& game, const std::string& place);

}  // namespace hickory::testing
