/*
 * Drives the running game by the names of its pages and objects. The shown page comes from a
 * static navigation controller that may still be null, so the lookups cope with having no page at
 * all. A missing object marks the test as failed but does not stop it: the lookup returns null,
 * and a tap on it is skipped.
 */
#include "tests/support/Scenario.h"

#include <gtest/gtest.h>

#include "TovrinLib/Core/Application/EntryPointBase.h"
#include "TovrinLib/Core/Pages/NavigationControllerBase.h"
#include "engine/Scene.h"

namespace hickory::testing {

std::string ShownPage() {
  tovrin::NavigationControllerBase* navigation = tovrin::EntryPointBase::NavigationController;
  tovrin::NavigationControl* page = navigation ? navigation->ActivPage() : nullptr;
  return page ? page->Object().Name() : "";
}

engine::SceneObject* On(GameHarness& game, const std::string& page, const std::string& path) {
  engine::SceneObject* object = game.Scene().Find(page);
  EXPECT_NE(object, nullptr) << page;
  engine::SceneObject* child = object ? object->FindChild(path) : nullptr;
  EXPECT_NE(child, nullptr) << page << "/" << path;
  return child;
}

void TapOn(GameHarness& game, const std::string& page, const std::string& path) {
  engine::SceneObject* object = On(game, page, path);
  if (!object) return;
  game.Tap(game.ScreenPointOf(*object));
  game.Seconds(kPageChange);
}

bool WaitForPage(GameHarness& game, const std::string& page, double maxSeconds) {
  const bool shown = game.WaitUntil(
      [&] {
        tovrin::NavigationControllerBase* navigation = tovrin::EntryPointBase::NavigationController;
        tovrin::NavigationControl* active = navigation ? navigation->ActivPage() : nullptr;
        // The right name is not enough: the page must also be active and the navigation no longer
        // running.
        return active && active->Object().Name() == page && active->IsActiv && !navigation->IsNavigationRan();
      },
      maxSeconds);
  game.Frames(2);
  return shown;
}

}  // namespace hickory::testing
