#pragma once

#include <string>

#include "engine/SceneObject.h"
#include "tests/support/GameHarness.h"

namespace hickory::testing {

// The steps a scenario test takes through the real game, as a child would.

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

}  // namespace hickory::testing
