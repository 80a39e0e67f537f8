// Every page fits every screen shape a family has, from a 4:3 tablet to a
// 19.5:9 phone and a portrait window: the whole design shows, the background
// leaves no gap, and the way home is in the same corner of the page at the
// same size, large enough for a child's finger on the smallest window.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <cmath>
#include <optional>
#include <string>

#include "engine/BoxCollider2D.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/headless/HeadlessBackend.h"
#include "hickory/DesignSize.h"
#include "tests/hickory/Scenarios/VisitSteps.h"
#include "tests/support/GameHarness.h"
#include "toolkit/Root.h"
#include "toolkit/ScreenSpace.h"
#include "toolkit/TouchListener.h"
#include "toolkit/Widget.h"

namespace {

using hickory::testing::GameHarness;
using hickory::testing::HarnessOptions;

struct Screen {
  int width;
  int height;
};

// The smallest window, a 4:3 tablet, 16:9, a 19.5:9 phone, a 5:4 monitor, a
// portrait window and one wider than any phone.
constexpr Screen kScreens[] = {{800, 480}, {1024, 768}, {1280, 720}, {2340, 1080},
                               {1280, 1024}, {720, 1280}, {3840, 1080}};
constexpr const char* kPages[] = {"MenuPage",      "SelectGamePage", "PantryPage",
                                  "DigitalClockPage", "MoreGamesPage", "KitchenPage"};

// A rectangle on the screen, pixels from the bottom left.
struct Box {
  float left, bottom, right, top;
};

std::optional<Box> BoxOf(GameHarness& game, const std::string& page, const std::string& path) {
  engine::SceneObject* object = hickory::testing::On(game, page, path);
  const auto* widget = object ? object->GetComponent<toolkit::Widget>() : nullptr;
  if (!widget) return std::nullopt;
  Box box{1e9f, 1e9f, -1e9f, -1e9f};
  for (const engine::Vector3& corner : widget->WorldCorners()) {
    const engine::Vector2 at = toolkit::ScreenSpace::WorldToScreenPoint(game.Scene(), corner);
    box = {std::min(box.left, at.x), std::min(box.bottom, at.y), std::max(box.right, at.x), std::max(box.top, at.y)};
  }
  return box;
}

// The page's band of the screen, as a child sees it.
Box StageOf(const Screen& screen) {
  const engine::Vector2 size =
      hickory::StageSize({static_cast<float>(screen.width), static_cast<float>(screen.height)});
  const float left = (static_cast<float>(screen.width) - size.x) * 0.5f;
  const float bottom = (static_cast<float>(screen.height) - size.y) * 0.5f;
  return {left, bottom, left + size.x, bottom + size.y};
}

TEST(ScreenShapes, EveryPageShowsItsWholeDesignCoveredEdgeToEdgeWithTheWayHomeInOneCorner) {
  constexpr float kPixel = 1.5f;
  constexpr int kFingerPixels = 48;  // 48 dp at the desktop's 96 dpi
  constexpr std::size_t kShapes = std::size(kScreens);
  // The way home of the first page with one, on each screen shape.
  std::optional<Box> firstButton[kShapes];

  for (const char* page : kPages) {
    HarnessOptions options;
    options.page = page;
    GameHarness game(options);
    // One window, made every shape in turn: each page follows it as it changes.
    for (std::size_t shape = 0; shape < kShapes; ++shape) {
      const Screen& screen = kScreens[shape];
      SCOPED_TRACE(std::string(page) + " at " + std::to_string(screen.width) + "x" + std::to_string(screen.height));
      game.Backend().Resize(screen.width, screen.height);
      game.Seconds(0.1);
      const Box stage = StageOf(screen);

      const std::optional<Box> design = BoxOf(game, page, "GameLayout/Background");
      const std::optional<Box> left = BoxOf(game, page, "GameLayout/Wall left");
      const std::optional<Box> right = BoxOf(game, page, "GameLayout/Wall right");
      ASSERT_TRUE(design && left && right);
      // Nothing of the design is cut off: not the pantry's lamp and rug, not
      // the selection's mouse hole.
      EXPECT_GE(design->left, stage.left - kPixel);
      EXPECT_LE(design->right, stage.right + kPixel);
      EXPECT_GE(design->bottom, stage.bottom - kPixel);
      EXPECT_LE(design->top, stage.top + kPixel);
      // The page's whole band is covered, edge to edge.
      EXPECT_LE(left->left, stage.left + kPixel);
      EXPECT_GE(right->right, stage.right - kPixel);
      EXPECT_LE(design->bottom, stage.bottom + kPixel);
      EXPECT_GE(design->top, stage.top - kPixel);

      // The menu is the way home itself.
      if (std::string(page) == "MenuPage") continue;
      const std::string name = std::string(page) == "MoreGamesPage" ? "BackButton" : "HomeButton";
      const std::optional<Box> button = BoxOf(game, page, name);
      ASSERT_TRUE(button);
      const float size = button->right - button->left;
      EXPECT_GE(size, kFingerPixels);
      // In the page's upper left corner (not out in a bar): as far from its
      // left edge as from its top.
      EXPECT_NEAR(button->left - stage.left, stage.top - button->top, 1.0f);
      EXPECT_GT(button->left, stage.left);
      EXPECT_LT(button->left - stage.left, size);
      std::optional<Box>& first = firstButton[shape];
      if (!first) {
        first = button;
        continue;
      }
      EXPECT_NEAR(size, first->right - first->left, 1.0f);
      EXPECT_NEAR(button->left, first->left, 1.0f);
      EXPECT_NEAR(button->top, first->top, 1.0f);
    }
  }
}

// What a finger touches on the smallest window the game supports: every
// touch area a page offers is at least 48 dp (48 pixels at the desktop's
// 96 dpi) each way.
TEST(ScreenShapes, EveryTouchAreaFitsAFingerOnTheSmallestWindow) {
  constexpr float kFingerPixels = 48.0f;
  for (const char* page : kPages) {
    HarnessOptions options;
    options.page = page;
    options.width = 800;
    options.height = 480;
    GameHarness game(options);
    game.Seconds(hickory::testing::kPageChange);
    engine::SceneObject* pageObject = game.Scene().Find(page);
    ASSERT_NE(pageObject, nullptr) << page;
    const float pixel = toolkit::Root::Find(game.Scene())->PixelSizeInWorld();
    for (const auto* listener : pageObject->GetComponentsInChildren<toolkit::TouchListener>()) {
      const engine::SceneObject& object = listener->Object();
      const auto* area = object.GetComponent<engine::BoxCollider2D>();
      if (!area || !area->IsActiveAndEnabled()) continue;
      const engine::Vector3 scale = object.LossyScale();
      const float width = area->Size().x * std::abs(scale.x) / pixel;
      const float height = area->Size().y * std::abs(scale.y) / pixel;
      EXPECT_GE(std::min(width, height), kFingerPixels)
          << page << ": " << object.Name() << " is " << width << " x " << height << " pixels";
    }
  }
}

}  // namespace
