/*
 * Walks through the store demo as a player would: the greeting at start, the list of other games
 * and the promotion shown on leaving. Helpers wait for named objects to appear, tap or hold them,
 * and read the outcome from the platform, the log and the key-value store. The greeting lies over
 * the first page, so it has to be closed before the page's own buttons or the promotion can be
 * reached. One test starts the game twice on the same folder to see which answer is remembered.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TovrinLib/Core/Application/EntryPointBase.h"
#include "TovrinLib/Core/MoreGames/AppData.h"
#include "TovrinLib/Core/Pages/NavigationControl.h"
#include "TovrinLib/Core/Pages/NavigationControllerBase.h"
#include "TovrinLib/Core/Popup/ImagePopUpBase.h"
#include "TovrinLib/Core/Promotions/NewsHelper.h"
#include "TovrinLib/Toolkit/MoreGames/UIMoreGames.h"
#include "TovrinLib/Toolkit/MoreGames/UIMoreGamesItem.h"
#include "engine/KeyValueStore.h"
#include "engine/Platform.h"
#include "engine/Scene.h"
#include "hickory/Scene/MoreGamesTemplates.h"
#include "tests/support/GameHarness.h"
#include "tests/support/Golden.h"
#include "tests/support/TempFolder.h"

namespace {

using hickory::testing::GameHarness;
using hickory::testing::HarnessOptions;

HarnessOptions Store(const std::filesystem::path& dataDir = {}) {
  HarnessOptions options;
  options.demo = "store";
  options.dataDir = dataDir;
  return options;
}

engine::SceneObject* Find(GameHarness& game, const std::string& name) { return game.Scene().Find(name); }

// False both for a hidden object and for one that does not exist, so a negative check does not
// tell the two apart.
bool Shown(GameHarness& game, const std::string& name) {
  engine::SceneObject* object = Find(game, name);
  return object && object->ActiveInHierarchy();
}

// Holds a child-locked button until it opens.
void Hold(GameHarness& game, engine::SceneObject& button) {
  // The position is taken once, so the release lands where the touch began even if the button
  // moves while held.
  const engine::Vector2 at = game.ScreenPointOf(button);
  game.TouchDown(at);
  game.Seconds(2.3);
  game.TouchUp(at);
  game.Frames(2);
}

// The exit promotion's pop-up on the page shown, if one is open.
tovrin::ImagePopUpBase* Promotion() {
  // Null covers no navigation, no page, no pop-up, or a last pop-up of another type, which lets it
  // serve as a wait condition.
  auto* navigation = tovrin::EntryPointBase::NavigationController;
  tovrin::NavigationControl* page = navigation ? navigation->ActivPage() : nullptr;
  if (!page || page->PopUps.empty()) return nullptr;
  return dynamic_cast<tovrin::ImagePopUpBase*>(page->PopUps.back().Get());
}

// Back closes the greeting, and back on the bare first page asks for the promotion.
bool OpenPromotion(GameHarness& game) {
  if (!game.WaitUntil([&] { return Shown(game, "Cancel"); }, 5.0)) return false;
  game.PressBack();
  // The greeting needs this time to close; a second back press sent too early could still meet it.
  game.Seconds(1.0);
  game.PressBack();
  const bool opened = game.WaitUntil([] { return Promotion() != nullptr; }, 3.0);
  // Lets the opening animation finish before a caller takes a screenshot or taps a button.
  game.Seconds(1.0);
  return opened;
}

// For buttons a pop-up holds by reference, where a lookup by name could find another object. A
// failed ASSERT leaves just this helper, and the test that called it goes on.
void Tap(GameHarness& game, const engine::Ref<engine::SceneObject>& button) {
  ASSERT_TRUE(button);
  game.Tap(game.ScreenPointOf(*button));
}

void Tap(GameHarness& game, const std::string& name) {
  engine::SceneObject* object = Find(game, name);
  ASSERT_NE(object, nullptr) << name;
  game.Tap(game.ScreenPointOf(*object));
}

TEST(StoreDemoTest, AGreetingAtStartWhoseOkAGrownUpHoldsToOpenItsLink) {
  GameHarness game(Store());
  ASSERT_TRUE(game.WaitUntil([&] { return Shown(game, "Ok"); }, 5.0));
  game.Seconds(1.0);
  EXPECT_TRUE(testing_support::MatchesGolden(game.Screenshot(), "store_text_notification"));

  engine::SceneObject* ok = Find(game, "Ok");
  ASSERT_NE(ok, nullptr);
  // A tap is not enough.
  game.Tap(game.ScreenPointOf(*ok));
  game.Frames(5);
  // A short tap on the locked button must leave the list of opened links empty.
  EXPECT_TRUE(game.Scene().Platform().OpenedUrls().empty());

  Hold(game, *ok);
  game.Seconds(1.0);
  // Comparing the whole list also checks that the link was opened once, not once for the tap and
  // again for the hold.
  EXPECT_EQ(game.Scene().Platform().OpenedUrls(), (std::vector<std::string>{"https://example.org/hickory"}));
  // The answer is written to the store under the notification's own key.
  EXPECT_TRUE(game.Store().HasKey("NotificationLaternotification_store-demoValue"));
}

TEST(StoreDemoTest, MoreGamesListsTheRelatedAppsFirstThenTheOthersAndATapAsksTheStore) {
  GameHarness game(Store());
  ASSERT_TRUE(game.WaitUntil([&] { return Shown(game, "Cancel"); }, 5.0));
  game.PressBack();
  game.Seconds(1.0);
  Tap(game, "More games");
  ASSERT_TRUE(game.WaitUntil([&] { return Shown(game, "Item 1"); }, 8.0));
  game.Seconds(1.0);

  // Place i in this list belongs to "Item i+1", and the item is recognised by a child named after
  // the app.
  const std::vector<std::string> expected{"abacus", "shapes", "stars", "colours", "notes"};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    engine::SceneObject* item = Find(game, "Item " + std::to_string(i + 1));
    ASSERT_NE(item, nullptr) << i;
    EXPECT_NE(item->FindChild(expected[i]), nullptr) << "Item " << i + 1 << " shows " << expected[i];
  }
  // The catalog also names an app that cannot be found. It is logged, as checked below, and gets
  // no item, so the list ends at five.
  EXPECT_EQ(Find(game, "Item 6"), nullptr);
  EXPECT_TRUE(Shown(game, "Bundle"));
  EXPECT_FALSE(Shown(game, "EmptyState"));
  EXPECT_TRUE(game.Log().Contains("Can not find app: missing"));
  EXPECT_TRUE(testing_support::MatchesGolden(game.Screenshot(), "store_more_games"));

  Tap(game, "Item 2");
  game.Frames(2);
  // "Item 2" is shapes in the order above, so the tap must ask the store for that id.
  EXPECT_TRUE(game.Log().Contains("EditorNativePlugin.ShowOtherApp(shapes)"));
  Tap(game, "Bundle");
  game.Frames(2);
  EXPECT_TRUE(game.Log().Contains("EditorNativePlugin.ShowOtherApp(playschool)"));
}

TEST(StoreDemoTest, BackOnTheFirstPageOffersThePromotionAndEveryAnswerEndsTheGame) {
  // Outlives both games, so the second one reads what the first one stored.
  hickory::testing::TempFolder data;
  {
    GameHarness game(Store(data.Path()));
    ASSERT_TRUE(OpenPromotion(game));
    EXPECT_FALSE(game.Scene().Platform().QuitRequested());
    // Escape navigation is switched off while the promotion is open, so that leaving goes through
    // its buttons.
    EXPECT_FALSE(tovrin::EntryPointBase::Current->BackNavigationByEscape);
    EXPECT_TRUE(testing_support::MatchesGolden(game.Screenshot(), "store_exit_promotion"));

    Tap(game, Promotion()->LaterButton);
    game.Frames(2);
    EXPECT_TRUE(game.Scene().Platform().QuitRequested());
    // Later ends the game without writing the key, which is why the next run can offer the
    // promotion again.
    EXPECT_FALSE(game.Store().HasKey("PromotionabacusValue"));
  }
  {
    // Later: offered again on the next run; cancel marks it.
    GameHarness game(Store(data.Path()));
    ASSERT_TRUE(OpenPromotion(game));
    // Cancel ends the game as well, but this answer is stored.
    Tap(game, Promotion()->CancelButton);
    game.Frames(2);
    EXPECT_TRUE(game.Scene().Platform().QuitRequested());
    EXPECT_TRUE(game.Store().HasKey("PromotionabacusValue"));
  }
}

TEST(MoreGamesPageTest, TheGamesOwnCatalogListsNothingAndSaysSoKindly) {
  HarnessOptions options;
  options.page = "moregames";
  GameHarness game(options);
  // Waiting for the empty notice first means the page has been filled before the checks that
  // things are absent.
  ASSERT_TRUE(game.WaitUntil([&] { return Shown(game, "EmptyState"); }, 5.0));
  EXPECT_EQ(Find(game, "Item 1"), nullptr);
  EXPECT_FALSE(Shown(game, "Bundle"));
  EXPECT_FALSE(Shown(game, "RelatedHeader"));

  // The news is queued for the start and fetches nothing.
  const auto* application = tovrin::EntryPointBase::Current;
  ASSERT_NE(application->PromoNotifyManager, nullptr);
  // The size is asserted first because the next line reads element 0.
  ASSERT_EQ(application->PromoNotifyManager->Notifies.size(), 1u);
  EXPECT_EQ(application->PromoNotifyManager->Notifies[0]->Priority(), 20);
  EXPECT_TRUE(application->InitAppNotifyManager->Notifies.empty());
  // Having the news queued must not start a download by itself.
  EXPECT_FALSE(tovrin::NewsHelper::Instance()->IsFetched);
}

}  // namespace
