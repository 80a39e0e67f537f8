/*
 * Plays the pantry: cheese is put on shelves through the options, the page is opened, and pieces
 * are dragged, dropped or fed to the mouse. Feeding leads on to the digital-clock page, where a
 * right answer uses the piece up and a wrong one, or leaving early, keeps it. Other tests cover an
 * empty pantry, a full shelf and a restart on the same data folder. Cheese has to be placed before
 * the pantry opens, since the tests expect the page to show it on arrival.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "engine/KeyValueStore.h"
#include "engine/Scene.h"
#include "hickory/Application.h"
#include "hickory/OptionsProvider.h"
#include "hickory/Pages/DigitalClock/DigitalClock.h"
#include "hickory/Pages/DigitalClockPage.h"
#include "hickory/Pages/PantryNavigationArgs.h"
#include "hickory/Pages/PantryPage.h"
#include "hickory/Scene/PantryScene.h"
#include "TovrinLib/Core/Application/EntryPointBase.h"
#include "TovrinLib/Core/Pages/NavigationControllerBase.h"
#include "tests/hickory/Scenarios/VisitSteps.h"
#include "tests/support/GameHarness.h"
#include "toolkit/SpriteWidget.h"
#include "tests/support/TempFolder.h"

namespace {

using hickory::testing::GameHarness;
using hickory::testing::HarnessOptions;
using hickory::testing::kPageChange;
using hickory::testing::On;
using hickory::testing::ShownPage;
using hickory::testing::TapOn;
using hickory::testing::WaitForPage;

// Reads the global on each call instead of keeping a reference, so the restart test, which runs
// two games in turn, gets the options of the game now running.
hickory::OptionsProvider& Options() { return *hickory::Application::AppOptions; }

// From the menu through game selection into a pantry that holds what the test put there.
void OpenThePantry(GameHarness& game) {
  TapOn(game, "MenuPage", "GameLayout/PlayButton");
  // A failed ASSERT returns from this helper only; the calling test carries on with its next line.
  // The failure is still recorded against that test.
  ASSERT_EQ(ShownPage(), "SelectGamePage");
  engine::SceneObject* button = On(game, "SelectGamePage", "GameLayout/PantryButton");
  ASSERT_TRUE(button && button->ActiveSelf()) << "the pantry button should show once cheese was brought";
  TapOn(game, "SelectGamePage", "GameLayout/PantryButton");
  ASSERT_TRUE(WaitForPage(game, "PantryPage"));
}

class VisitPantryTest : public ::testing::Test {
 protected:
  VisitPantryTest() { game.Seconds(kPageChange); }

  GameHarness game;
};

TEST_F(VisitPantryTest, APieceDraggedToTheMouseIsEatenAfterTheRightTimeIsSet) {
  Options().ChangeCheeseCountOnShelf(1, 1);
  Options().SetShowPantryButton(true);
  OpenThePantry(game);
  ASSERT_TRUE(On(game, "PantryPage", "GameLayout/Stand/Place1_1")->ActiveSelf());
  EXPECT_FALSE(On(game, "PantryPage", "GameLayout/Stand/Place1_2")->ActiveSelf());

  // Noted before the drag, because a dragged piece is raised to another depth. Comparing with it
  // afterwards shows that the old order among the pieces was restored.
  const int depth = On(game, "PantryPage", "GameLayout/Stand/Place1_1/Cheese")->GetComponent<toolkit::SpriteWidget>()->Depth();
  hickory::testing::DragCheeseToMouse(game, "Place1_1");
  EXPECT_TRUE(game.Log().Contains("mouse get cheese:1"));
  EXPECT_EQ(On(game, "PantryPage", "GameLayout/Stand/Place1_1/Cheese")->GetComponent<toolkit::SpriteWidget>()->Depth(),
            depth) << "the piece the mouse took lies among the others again when it is shown";
  ASSERT_TRUE(game.WaitForClip("transition1", 2.0));
  ASSERT_TRUE(WaitForPage(game, "DigitalClockPage"));
  // The count is still 1 while the question is open and drops to 0 right after the correct ok,
  // before the mouse is heard eating.
  EXPECT_EQ(Options().GetCheeseCountOnShelf(1), 1) << "only a right answer uses the cheese up";

  auto& page = *game.Scene().Find("DigitalClockPage")->GetComponent<hickory::DigitalClockPage>();
  EXPECT_EQ(page.CheeseKind(), 1);
  EXPECT_EQ(page.Task().Minutes, 0u) << "the kind of cheese 1 asks whole hours";
  game.Seconds(0.5);
  // Reads the time off the clock's hands, steps the display to it and presses ok. Each dial goes
  // the short way round: with hours at 10 and 2 wanted, ((2 - 10) % 12 + 12) % 12 is 4, not above
  // 6, so plus is tapped. From 2 to 10 it is 8, so minus is.
  hickory::testing::AnswerDigitalClock(game, page);
  EXPECT_EQ(Options().GetCheeseCountOnShelf(1), 0);
  ASSERT_TRUE(game.WaitForClip("mouse eating chewing the cheese", 20.0)) << "the mouse did not eat";
  ASSERT_TRUE(game.WaitForClip("digital1_pantry", 10.0));
  ASSERT_TRUE(WaitForPage(game, "PantryPage"));
  EXPECT_FALSE(On(game, "PantryPage", "GameLayout/Stand/Place1_1")->ActiveSelf()) << "the eaten piece is gone";
}

TEST_F(VisitPantryTest, AWrongAnswerKeepsTheCheeseAndLeavingEarlyBringsItBack) {
  Options().ChangeCheeseCountOnShelf(2, 1);
  Options().SetShowPantryButton(true);
  OpenThePantry(game);
  hickory::testing::DragCheeseToMouse(game, "Place2_1");
  ASSERT_TRUE(WaitForPage(game, "DigitalClockPage"));
  auto& page = *game.Scene().Find("DigitalClockPage")->GetComponent<hickory::DigitalClockPage>();
  hickory::DigitalClock& display = *page.DigitalClock;

  // The display never starts on the answer; ok on it as it stands is wrong.
  game.Tap(game.ScreenPointOf(display.PlusHours->Object()));
  // The tap above may itself land on the answer. With a display at 2:00 and a task of 3:00 it
  // does, and ok would then be right; a second tap moves on to 4:00.
  if (display.Hours == static_cast<int>(page.Task().Hours) && display.Minutes == static_cast<int>(page.Task().Minutes)) {
    game.Tap(game.ScreenPointOf(display.PlusHours->Object()));
  }
  game.Tap(game.ScreenPointOf(page.SubmitButton->Object()));
  game.Frames(3);
  EXPECT_TRUE(game.Log().Contains("no"));
  EXPECT_EQ(Options().GetCheeseCountOnShelf(2), 1);

  game.PressBack();
  ASSERT_TRUE(WaitForPage(game, "PantryPage"));
  EXPECT_TRUE(On(game, "PantryPage", "GameLayout/Stand/Place2_1")->ActiveSelf()) << "the piece is back on its shelf";
}

TEST_F(VisitPantryTest, APieceLetGoAwayFromTheMouseGoesBackWithItsShadowAndDepth) {
  Options().ChangeCheeseCountOnShelf(3, 2);
  Options().SetShowPantryButton(true);
  OpenThePantry(game);
  engine::SceneObject& piece = *On(game, "PantryPage", "GameLayout/Stand/Place3_2/Cheese");
  engine::SceneObject& shadow = *On(game, "PantryPage", "GameLayout/Stand/Place3_2/Shadow");
  const int depth = piece.GetComponent<toolkit::SpriteWidget>()->Depth();
  // The piece's own point lies at its bottom edge, so the finger goes 20 pixels higher to be on
  // the picture. Screen y grows upwards, which makes the later move of +120 a lift.
  const engine::Vector2 from = game.ScreenPointOf(piece) + engine::Vector2{0.0f, 20.0f};

  game.TouchDown(from);
  // A frame runs between the touch and the move, so that the game sees the press on the piece
  // first and the movement as a drag of it.
  game.Frame();
  game.TouchMove(from + engine::Vector2{0.0f, 120.0f});
  game.Frame();
  EXPECT_FALSE(shadow.ActiveSelf());
  EXPECT_EQ(piece.GetComponent<toolkit::SpriteWidget>()->Depth(), 50);
  EXPECT_GT(piece.LocalPosition().y, 100.0f);
  game.TouchUp(from + engine::Vector2{0.0f, 120.0f});
  game.Frame();

  // Resting means a local position of exactly zero, as the piece hangs under its place on the
  // stand. It has to be put back there, not merely near it, hence no tolerance.
  EXPECT_EQ(piece.LocalPosition().x, 0.0f);
  EXPECT_EQ(piece.LocalPosition().y, 0.0f);
  EXPECT_TRUE(shadow.ActiveSelf());
  EXPECT_EQ(piece.GetComponent<toolkit::SpriteWidget>()->Depth(), depth);
}

TEST_F(VisitPantryTest, APieceIsKeptOnTheScreenWhateverTheFingerDoes) {
  Options().ChangeCheeseCountOnShelf(4, 1);
  Options().SetShowPantryButton(true);
  OpenThePantry(game);
  engine::SceneObject& piece = *On(game, "PantryPage", "GameLayout/Stand/Place4_1/Cheese");
  const auto& picture = *piece.GetComponent<toolkit::SpriteWidget>();
  const engine::Vector2 from = game.ScreenPointOf(piece) + engine::Vector2{0.0f, 20.0f};
  const float width = static_cast<float>(game.Scene().Platform().ScreenWidth());
  const float height = static_cast<float>(game.Scene().Platform().ScreenHeight());

  game.TouchDown(from);
  game.Frame();
  // Far off the right and bottom edges: the piece's right side and bottom edge stop on them.
  game.TouchMove({from.x + 3 * width, from.y - 3 * height});
  game.Frame();
  // The sprite's width is in layout units while the screen point is in pixels, so half the width
  // is scaled first. A piece 200 wide at scale 0.5 reaches 50 pixels to each side of its middle,
  // and its point should stop 50 pixels short of the right edge. Vertically the point is already
  // the bottom edge and should be at 0.
  const float scale = game.Scene().Find("PantryPage")->FindChild("GameLayout")->LocalScale().x;
  const engine::Vector2 at = game.ScreenPointOf(piece);
  EXPECT_NEAR(at.x + scale * picture.Width() / 2.0f, width, 2.0f);
  EXPECT_NEAR(at.y, 0.0f, 2.0f);
  game.TouchUp({from.x + 3 * width, from.y - 3 * height});
  game.Frame();
}

TEST_F(VisitPantryTest, AnEmptyPantrySaysSoAndRemindsOfNothing) {
  // The button is offered although no shelf holds anything, which is how the pantry can be entered
  // empty.
  Options().SetShowPantryButton(true);
  OpenThePantry(game);
  EXPECT_TRUE(game.Played("emptypantry_ranout"));
  game.Seconds(25.0);
  EXPECT_FALSE(game.Played("repeat_1"));
}

TEST_F(VisitPantryTest, APieceBroughtForAFullShelfLeavesThePiecesTherePlayable) {
  Options().ChangeCheeseCountOnShelf(1, hickory::PantryScene::kPlacesPerShelf);
  auto& pantry = *game.Scene().Find("PantryPage")->GetComponent<hickory::PantryPage>();
  // As the mouse left it on the visit before.
  pantry.CanDragCheese = false;
  // Goes straight to the page with the kind of cheese being brought, wrapped in std::any, instead
  // of through the menu. The shelf is already full, so the count must stay at its limit, and
  // dragging must be possible again even though it was switched off above.
  tovrin::EntryPointBase::NavigationController->NavitageTo(pantry, std::any(hickory::PantryNavigationArgs(1)));
  ASSERT_TRUE(WaitForPage(game, "PantryPage"));
  EXPECT_EQ(Options().GetCheeseCountOnShelf(1), hickory::PantryScene::kPlacesPerShelf);
  EXPECT_TRUE(pantry.CanDragCheese);
  EXPECT_TRUE(game.Played("pantry1_1"));
}

// After a restart: the pantry stays offered, the music switch as it was left.
TEST(VisitRestart, ANewRunShowsThePantryButtonAndTheMusicSwitchAsLeft) {
  // Declared before both games, so it outlives them and the second finds what the first stored.
  const hickory::testing::TempFolder folder("hickory-visit");
  HarnessOptions options;
  options.dataDir = folder.Path();
  {
    // The inner scope destroys this game before the next one starts on the same folder, so what
    // the second shows has to come from stored data and not from objects left in memory.
    GameHarness first(options);
    first.Seconds(kPageChange);
    Options().ChangeCheeseCountOnShelf(1, 1);
    Options().SetShowPantryButton(true);
    TapOn(first, "MenuPage", "GameLayout/MusicButton");
  }
  {
    GameHarness second(options);
    second.Seconds(kPageChange);
    EXPECT_EQ(On(second, "MenuPage", "GameLayout/MusicButton")->GetComponent<toolkit::SpriteWidget>()->SpriteName(),
              "Music_Off");
    TapOn(second, "MenuPage", "GameLayout/PlayButton");
    EXPECT_TRUE(On(second, "SelectGamePage", "GameLayout/PantryButton")->ActiveSelf());
  }
}

}  // namespace
