/*
 * Checks a stand of shelves against the piece counts kept in an in-memory store: which places are
 * shown, how a new piece blinks into place, and what happens when a shelf is full or does not
 * exist. The fixture builds the scene by hand, with each place holding one piece, and publishes
 * its options through the application's static pointer. Tests set counts first, then call the
 * stand and step the scene to let time pass.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/KeyValueStore.h"
#include "engine/Scene.h"
#include "hickory/Application.h"
#include "hickory/OptionsProvider.h"
#include "hickory/Pages/Pantry/Cheese.h"
#include "hickory/Pages/Pantry/Stand.h"

namespace {

using engine::SceneObject;
using hickory::Cheese;
using hickory::Stand;

constexpr double kFrame = 1.0 / 60.0;

// A stand whose shelves have 2, 3, 1 and 2 places, over a store of its own.
class StandTest : public ::testing::Test {
 protected:
  StandTest() : store(engine::KeyValueStore::OpenInMemory()), options(*store) {
    hickory::Application::AppOptions = &options;
    SceneObject& object = scene.CreateObject("Stand");
    stand = &object.AddComponent<Stand>();
    const int places[] = {2, 3, 1, 2};
    std::vector<engine::Ref<SceneObject>>* shelves[] = {&stand->Shelf1, &stand->Shelf2, &stand->Shelf3,
                                                         &stand->Shelf4};
    // The loop counts from 0, while shelves and kinds are numbered from 1, hence the shelf + 1 in
    // names and Kind.
    for (int shelf = 0; shelf < 4; ++shelf) {
      for (int i = 0; i < places[shelf]; ++i) {
        SceneObject& place = scene.CreateObject("Place" + std::to_string(shelf + 1) + "_" + std::to_string(i), &object);
        Cheese& cheese = scene.CreateObject("Piece", &place).AddComponent<Cheese>();
        cheese.Kind = shelf + 1;
        shelves[shelf]->emplace_back(place);
      }
    }
    scene.Step(kFrame);
  }
  // The static pointer refers to a member of this fixture, so it is cleared before that member is
  // destroyed.
  ~StandTest() override { hickory::Application::AppOptions = nullptr; }

  // One mark for each place, x when active: shelf 2 with a single piece reads "x..".
  std::string Shown(int shelf) const {
    std::string marks;
    for (const auto& place : *stand->Shelf(shelf)) marks += place->ActiveSelf() ? 'x' : '.';
    return marks;
  }

  engine::Scene scene{1};
  // Declared before options, which is built from *store; members are initialised in declaration
  // order.
  std::unique_ptr<engine::KeyValueStore> store;
  hickory::OptionsProvider options;
  Stand* stand = nullptr;
};

TEST_F(StandTest, ShowsTheStoredCountsAndAFullShelfForTooManyPieces) {
  options.ChangeCheeseCountOnShelf(1, 1);
  options.ChangeCheeseCountOnShelf(2, 3);
  options.ChangeCheeseCountOnShelf(4, 9);
  stand->ShowAllCheese();
  EXPECT_EQ(Shown(1), "x.");
  EXPECT_EQ(Shown(2), "xxx");
  EXPECT_EQ(Shown(3), ".");
  EXPECT_EQ(Shown(4), "xx");
  // 1 + 3 + 0 + 2: the nine stored for shelf 4 count only as far as its two places.
  EXPECT_EQ(stand->Cheeses.size(), 6u);
}

TEST_F(StandTest, ANewPieceBlinksSixTimesIntoItsPlaceThenCallsBack) {
  options.ChangeCheeseCountOnShelf(2, 1);
  Cheese* added = nullptr;
  ASSERT_TRUE(stand->AddCheese(2, [&](Cheese& cheese) { added = &cheese; }));
  // The new count is stored at once, before the blinking has run.
  EXPECT_EQ(options.GetCheeseCountOnShelf(2), 2);
  EXPECT_TRUE(options.ShowPantryButton());

  // The second place, hidden at first: on, off, on, off, on, off, then on for good.
  std::string looks;
  for (int frame = 0; frame < 150; ++frame) {
    scene.Step(kFrame);
    const char look = stand->Shelf2[1]->ActiveSelf() ? 'x' : '.';
    // Only changes are recorded, so the check fixes the order of looks and not how many frames
    // each lasts.
    if (looks.empty() || looks.back() != look) looks += look;
  }
  EXPECT_EQ(looks, ".x.x.x.x");
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->Kind, 2);
  EXPECT_EQ(stand->Cheeses.size(), 2u);
}

TEST_F(StandTest, AFullShelfStoresNothingAndNeverCallsBack) {
  options.ChangeCheeseCountOnShelf(3, 1);
  bool called = false;
  EXPECT_FALSE(stand->AddCheese(3, [&](Cheese&) { called = true; }));
  // 150 frames are 2.5 s, the same span in which an accepted piece finishes blinking and calls
  // back.
  for (int frame = 0; frame < 150; ++frame) scene.Step(kFrame);
  EXPECT_FALSE(called);
  EXPECT_EQ(options.GetCheeseCountOnShelf(3), 1);
  EXPECT_TRUE(options.ShowPantryButton());
  // There is no shelf 7; the request is refused in the same way as for a full shelf.
  EXPECT_FALSE(stand->AddCheese(7, [&](Cheese&) { called = true; }));
}

}  // namespace
