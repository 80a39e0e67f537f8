/*
 * Compares screenshots of the menu, game selection, the pantry and the digital-clock game with
 * stored golden pictures. A test starts its own game, sets the options a page depends on before
 * that page opens, and walks there by taps and drags. Where it waits for a page by name, it stops
 * if the page does not come, so no picture of a wrong page is compared.
 */
#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "hickory/Application.h"
#include "hickory/OptionsProvider.h"
#include "tests/hickory/Scenarios/VisitSteps.h"
#include "tests/support/GameHarness.h"
#include "tests/support/Golden.h"

namespace {

using hickory::testing::GameHarness;
using hickory::testing::HarnessOptions;
using hickory::testing::kPageChange;
using hickory::testing::TapOn;
using hickory::testing::WaitForPage;

hickory::OptionsProvider& Options() { return *hickory::Application::AppOptions; }

TEST(VisitGolden, TheMenu) {
  GameHarness game;
  game.Seconds(kPageChange);
  EXPECT_TRUE(testing_support::MatchesGolden(game.Screenshot(), "visit_menu"));
}

TEST(VisitGolden, GameSelectionWithThePantryOffered) {
  GameHarness game;
  game.Seconds(kPageChange);
  // Set before Play is tapped, so that the selection page opens with the button already offered.
  Options().SetShowPantryButton(true);
  TapOn(game, "MenuPage", "GameLayout/PlayButton");
  ASSERT_TRUE(WaitForPage(game, "SelectGamePage"));
  EXPECT_TRUE(testing_support::MatchesGolden(game.Screenshot(), "visit_select_game"));
}

TEST(VisitGolden, ThePantryWithPiecesOnTwoShelves) {
  GameHarness game;
  game.Seconds(kPageChange);
  Options().ChangeCheeseCountOnShelf(1, 2);
  Options().ChangeCheeseCountOnShelf(3, 3);
  Options().SetShowPantryButton(true);
  TapOn(game, "MenuPage", "GameLayout/PlayButton");
  TapOn(game, "SelectGamePage", "GameLayout/PantryButton");
  ASSERT_TRUE(WaitForPage(game, "PantryPage"));
  EXPECT_TRUE(testing_support::MatchesGolden(game.Screenshot(), "visit_pantry"));
}

TEST(VisitGolden, TheDigitalClockGameForAQuarterHour) {
  GameHarness game;
  game.Seconds(kPageChange);
  Options().ChangeCheeseCountOnShelf(3, 1);
  Options().SetShowPantryButton(true);
  // This is the flag the hand hint leaves behind once it was shown. Setting it beforehand makes
  // this a later visit, without the first visit's hand in the picture.
  Options().SetDigitalClockHintShowed(true);
  TapOn(game, "MenuPage", "GameLayout/PlayButton");
  TapOn(game, "SelectGamePage", "GameLayout/PantryButton");
  ASSERT_TRUE(WaitForPage(game, "PantryPage"));
  hickory::testing::DragCheeseToMouse(game, "Place3_1");
  ASSERT_TRUE(WaitForPage(game, "DigitalClockPage"));
  EXPECT_TRUE(testing_support::MatchesGolden(game.Screenshot(), "visit_digital_clock"));
}

}  // namespace
