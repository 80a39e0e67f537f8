// Every page keeps its way home in one place: the upper left corner, at the
// same size, on every screen shape from 4:3 to 19.5:9, and large enough for
// a child's finger on the smallest window the game supports.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "engine/SceneObject.h"
#include "tests/hickory/Scenarios/VisitSteps.h"
#include "tests/support/GameHarness.h"
#include "toolkit/Widget.h"

namespace {

using hickory::testing::GameHarness;
using hickory::testing::HarnessOptions;

struct Place {
  engine::Vector2 centre;  // screen pixels, origin at the bottom left
  int size = 0;
};

std::optional<Place> HomeButtonOf(const std::string& page, int width, int height) {
  HarnessOptions options;
  options.page = page;
  options.width = width;
  options.height = height;
  GameHarness game(options);
  game.Seconds(hickory::testing::kPageChange);
  const std::string name = page == "MoreGamesPage" ? "BackButton" : "HomeButton";
  engine::SceneObject* button = hickory::testing::On(game, page, name);
  if (!button) return std::nullopt;
  const auto* widget = button->GetComponent<toolkit::Widget>();
  if (!widget) return std::nullopt;
  return Place{game.ScreenPointOf(*button), widget->Width()};
}

TEST(ScreenShapes, TheWayHomeIsInTheSameCornerAtTheSameSizeOnEveryPage) {
  struct Screen {
    int width;
    int height;
  };
  // The smallest window, a 4:3 tablet, 16:9, a 19.5:9 phone.
  const Screen screens[] = {{800, 480}, {1024, 768}, {1280, 720}, {2340, 1080}};
  const char* pages[] = {"SelectGamePage", "PantryPage", "DigitalClockPage", "MoreGamesPage", "KitchenPage"};
  constexpr int kFingerPixels = 48;  // 48 dp at the desktop's 96 dpi

  for (const Screen& screen : screens) {
    std::optional<Place> first;
    for (const char* page : pages) {
      SCOPED_TRACE(std::string(page) + " at " + std::to_string(screen.width) + "x" + std::to_string(screen.height));
      const std::optional<Place> place = HomeButtonOf(page, screen.width, screen.height);
      ASSERT_TRUE(place);
      EXPECT_GE(place->size, kFingerPixels);
      // In the corner: as far from the left edge as from the top.
      EXPECT_NEAR(place->centre.x, screen.height - place->centre.y, 1.0f);
      EXPECT_LT(place->centre.x, place->size);
      if (!first) {
        first = place;
        continue;
      }
      EXPECT_EQ(place->size, first->size);
      EXPECT_NEAR(place->centre.x, first->centre.x, 1.0f);
      EXPECT_NEAR(place->centre.y, first->centre.y, 1.0f);
    }
  }
}

}  // namespace
