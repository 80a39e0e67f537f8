// Which pictures a visit holds: each page's, and those several pages show
// (the mouse, the clock), only while a page that shows them is on screen,
// and one copy of a shared picture however many pages show it.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Texture.h"
#include "hickory/Application.h"
#include "hickory/OptionsProvider.h"
#include "hickory/Mouse.h"
#include "hickory/Pages/DigitalClockPage.h"
#include "tests/hickory/Scenarios/VisitSteps.h"
#include "tests/support/GameHarness.h"
#include "toolkit/Atlas.h"
#include "toolkit/SpriteWidget.h"

namespace {

using hickory::testing::GameHarness;
using hickory::testing::kPageChange;
using hickory::testing::On;
using hickory::testing::ShownPage;
using hickory::testing::TapOn;
using hickory::testing::WaitForPage;

std::shared_ptr<engine::Texture> PictureOf(GameHarness& game, const std::string& page, const std::string& path) {
  engine::SceneObject* object = On(game, page, path);
  auto* widget = object ? object->GetComponent<toolkit::SpriteWidget>() : nullptr;
  return widget && widget->GetAtlas() ? widget->GetAtlas()->Texture() : nullptr;
}

TEST(VisitPictures, SharedPicturesAreHeldOnceAndOnlyWhileAPageShowsThem) {
  GameHarness game;
  game.Seconds(kPageChange);
  const std::string head = "GameLayout/MouseSpot/Mouse/Head";
  const std::string face = "GameLayout/Clock/SmallLayout/Face";

  // The menu shows the mouse; the pages behind it hold only outlines.
  const std::weak_ptr<engine::Texture> mouse = PictureOf(game, "MenuPage", head);
  ASSERT_FALSE(mouse.expired());
  EXPECT_EQ(PictureOf(game, "PantryPage", head), nullptr);
  EXPECT_EQ(PictureOf(game, "DigitalClockPage", face), nullptr);
  auto& menuMouse = *On(game, "MenuPage", "GameLayout/MouseSpot/Mouse")->GetComponent<hickory::Mouse>();
  EXPECT_NE(menuMouse.MouseAtlas->Texture(), nullptr) << "the mouse's own copy follows its widgets";

  // Game selection shows no mouse: nothing keeps its picture.
  hickory::Application::AppOptions->ChangeCheeseCountOnShelf(1, 1);
  hickory::Application::AppOptions->SetShowPantryButton(true);
  TapOn(game, "MenuPage", "GameLayout/PlayButton");
  ASSERT_EQ(ShownPage(), "SelectGamePage");
  EXPECT_TRUE(mouse.expired());
  EXPECT_EQ(menuMouse.MouseAtlas->Texture(), nullptr);
  EXPECT_EQ(On(game, "MenuPage", head)->GetComponent<toolkit::SpriteWidget>()->Width(), 480)
      << "the outline keeps the part's size";

  // The pantry and the digital-clock game both show the mouse: the slide between them keeps one picture.
  TapOn(game, "SelectGamePage", "GameLayout/PantryButton");
  ASSERT_TRUE(WaitForPage(game, "PantryPage"));
  const std::shared_ptr<engine::Texture> inThePantry = PictureOf(game, "PantryPage", head);
  ASSERT_NE(inThePantry, nullptr);
  EXPECT_EQ(PictureOf(game, "PantryPage", "GameLayout/Stand/Place1_1/Cheese"), inThePantry)
      << "the pieces are the mouse's own cheese";
  hickory::testing::DragCheeseToMouse(game, "Place1_1");
  ASSERT_TRUE(WaitForPage(game, "DigitalClockPage"));
  EXPECT_EQ(PictureOf(game, "DigitalClockPage", head), inThePantry);
  EXPECT_NE(PictureOf(game, "DigitalClockPage", face), nullptr);
  EXPECT_EQ(PictureOf(game, "PantryPage", head), nullptr) << "the hidden pantry lets go of its share";

  game.Seconds(0.5);
  hickory::testing::AnswerDigitalClock(game, *game.Scene().Find("DigitalClockPage")->GetComponent<hickory::DigitalClockPage>());
  ASSERT_TRUE(WaitForPage(game, "PantryPage", 40.0));
  EXPECT_EQ(PictureOf(game, "PantryPage", head), inThePantry) << "back in the pantry, the same picture, not a second copy";
  EXPECT_EQ(PictureOf(game, "DigitalClockPage", face), nullptr);
}

}  // namespace
