/*
 * Plays the pop-ups demo by tapping and typing, and checks that each kind of pop-up opens, matches
 * its picture and closes by Back or by its own buttons. Page buttons are looked up on the active
 * page, and a pop-up's parts by a path inside the newest pop-up. Closing takes time, so tests wait
 * until the pop-up is gone before going on. The last tests cover text entry and the order in which
 * Back closes stacked pop-ups.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "TovrinLib/Core/Application/EntryPointBase.h"
#include "TovrinLib/Core/Pages/NavigationControllerBase.h"
#include "TovrinLib/Core/Popup/InputPopUpBase.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "tests/support/GameHarness.h"
#include "tests/support/Golden.h"
#include "toolkit/LabelWidget.h"

namespace {

using hickory::testing::GameHarness;
using hickory::testing::HarnessOptions;
using tovrin::EntryPointBase;

// The pop-ups demo, played the way a person clicks through it.
class PopUpsDemoTest : public ::testing::Test {
 protected:
  static HarnessOptions Options(int width = 1280, int height = 720) {
    HarnessOptions options;
    options.demo = "popups";
    options.width = width;
    options.height = height;
    return options;
  }

  // Dereferences the controller and the active page, so a game must be running with a page shown.
  static tovrin::NavigationControl& Page() { return *EntryPointBase::NavigationController->ActivPage(); }
  static std::size_t OpenPopUps() {
    std::size_t open = 0;
    // An entry can be an empty reference, so entries are tested one by one instead of taking the
    // list's size.
    for (const auto& popUp : Page().PopUps) open += popUp ? 1 : 0;
    return open;
  }
  // The newest pop-up is the last in the list; null when the list is empty.
  static tovrin::PopUpBase* Newest() { return Page().PopUps.empty() ? nullptr : Page().PopUps.back().Get(); }

  // Where a part of the newest pop-up is on the screen.
  static engine::Vector2 Where(GameHarness& game, const std::string& path) {
    tovrin::PopUpBase* popUp = Newest();
    engine::SceneObject* part = popUp ? popUp->Object().FindChild(path) : nullptr;
    EXPECT_NE(part, nullptr) << path;
    return part ? game.ScreenPointOf(*part) : engine::Vector2{};
  }
  // Searches the page itself, whereas Where searches inside the newest pop-up. The name must
  // exist, since the result is dereferenced.
  static engine::Vector2 Button(GameHarness& game, const std::string& name) {
    return game.ScreenPointOf(*Page().Object().FindChild(name));
  }

  // Gone from the screen: destroyed, after its close.
  static bool AllClosed() {
    const engine::SceneObject& page = Page().Object();
    for (std::size_t i = 0; i < page.ChildCount(); ++i) {
      // Pop-ups are recognised among the page's children by the end of their name, so a new kind
      // needs a name ending in "Pop-Up" to be waited for here.
      if (page.Child(i).Name().ends_with("Pop-Up")) return false;
    }
    return OpenPopUps() == 0;
  }
};

struct Kind {
  const char* button;
  const char* golden;
};

constexpr Kind kKinds[] = {
    {"Text", "popup_text"},
    {"Picture", "popup_picture"},
    {"Input", "popup_input"},
    {"Free picture", "popup_free_picture"},
};

TEST_F(PopUpsDemoTest, EveryKindOpensOverThePageAndBackClosesIt) {
  // Each screen shape gets a game of its own, and within it the four kinds open one after another,
  // so each must close fully before the next tap.
  for (const auto& [width, height, suffix] : {std::tuple{1280, 720, "_1280x720"}, std::tuple{720, 1280, "_720x1280"}}) {
    GameHarness game(Options(width, height));
    game.Seconds(1.2);
    for (const Kind& kind : kKinds) {
      SCOPED_TRACE(std::string(kind.button) + suffix);
      game.Tap(Button(game, kind.button));
      ASSERT_EQ(OpenPopUps(), 1u);
      game.Seconds(1.0);
      // "popup_text" with "_1280x720" gives the picture name "popup_text_1280x720".
      EXPECT_TRUE(testing_support::MatchesGolden(game.Screenshot(), std::string(kind.golden) + suffix));

      game.PressBack();
      ASSERT_TRUE(game.WaitUntil(AllClosed, 1.0));
      // Back was used up by the pop-up and must not also reach the page, where it would end the
      // demo.
      EXPECT_FALSE(game.Scene().Platform().QuitRequested());
    }
  }
}

TEST_F(PopUpsDemoTest, ATextPopUpHalfWayThroughItsSlide) {
  for (const auto& [width, height, golden] :
       {std::tuple{1280, 720, "popup_text_mid_slide_1280x720"}, std::tuple{720, 1280, "popup_text_mid_slide_720x1280"}}) {
    GameHarness game(Options(width, height));
    game.Seconds(1.2);
    game.Tap(Button(game, "Text"));
    game.Frames(8);
    EXPECT_TRUE(testing_support::MatchesGolden(game.Screenshot(), golden));
  }
}

TEST_F(PopUpsDemoTest, ItsOwnButtonsCloseEachKind) {
  const struct {
    const char* open;
    const char* close;
  } cases[] = {{"Text", "Layout/Frame/Ok"},        {"Text", "Layout/Frame/Header/Cross"},
               {"Picture", "Picture/Yes"},         {"Picture", "Picture/Cross"},
               {"Free picture", "Card/Later"},     {"Free picture", "Card/Cross"},
               {"Input", "Layout/Frame/Cancel"}};
  GameHarness game(Options());
  game.Seconds(1.2);
  // One game serves all the pairs; waiting for each close keeps the next tap from landing on the
  // veil instead of the page's button.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.open) + " " + c.close);
    game.Tap(Button(game, c.open));
    game.Seconds(1.0);
    game.Tap(Where(game, c.close));
    ASSERT_TRUE(game.WaitUntil(AllClosed, 1.0));
  }
}

TEST_F(PopUpsDemoTest, TheNameTypedIntoTheInputPopUpGreetsThePlayer) {
  GameHarness game(Options());
  game.Seconds(1.2);
  game.Tap(Button(game, "Input"));
  game.Seconds(1.0);

  // Nothing typed yet: OK does not react, and typing goes nowhere until the field is tapped.
  game.Tap(Where(game, "Layout/Frame/Ok"));
  // A second gives a wrongly accepted OK the time to close the pop-up before the count is checked.
  game.Seconds(1.0);
  ASSERT_EQ(OpenPopUps(), 1u);
  game.Type("lost");
  auto* popUp = dynamic_cast<tovrin::InputPopUpBase*>(Newest());
  ASSERT_NE(popUp, nullptr);
  EXPECT_EQ(popUp->InputText(), "");

  game.Tap(Where(game, "Layout/Frame/Field"));
  game.Type("Zo");
  // The two bytes are one letter in UTF-8, ë, sent in a single call.
  game.Type("\xC3\xAB");
  game.Type("x");
  // Erasing takes back only the "x", leaving "Zo" and the two-byte letter whole.
  game.EraseTyped();
  EXPECT_EQ(popUp->InputText(), "Zo\xC3\xAB");

  game.Tap(Where(game, "Layout/Frame/Ok"));
  ASSERT_TRUE(game.WaitUntil(AllClosed, 1.0));
  // Closing the pop-up must also end text input on the platform.
  EXPECT_FALSE(game.Scene().Platform().TextInputActive());
  bool greeted = false;
  // The greeting is looked for in all the labels under the page, so the test does not depend on
  // where it is placed.
  for (auto* label : Page().Object().GetComponentsInChildren<toolkit::LabelWidget>()) {
    greeted = greeted || label->Text() == "Hello, Zo\xC3\xAB!";
  }
  EXPECT_TRUE(greeted);
}

TEST_F(PopUpsDemoTest, BackClosesTheNewerPopUpThenTheOlderThenEndsTheDemo) {
  GameHarness game(Options());
  game.Seconds(1.2);
  game.Tap(Button(game, "Text"));
  game.Seconds(1.0);
  // The veil keeps the page's buttons from the player; the page opens the second itself.
  tovrin::PopUpBase* older = Newest();
  tovrin::PopUpBase* newer = Page().CreateInputPopUp();
  ASSERT_NE(newer, nullptr);
  // References turn empty once their pop-up is destroyed, so they can be asked after the close,
  // when the raw pointers no longer point at anything.
  const engine::Ref<tovrin::PopUpBase> olderRef(older), newerRef(newer);
  game.Seconds(1.0);

  game.PressBack();
  ASSERT_TRUE(game.WaitUntil([&] { return newerRef.IsEmpty(); }, 1.0));
  // One Back closes one pop-up: the older stays open until the second press.
  EXPECT_FALSE(olderRef.IsEmpty());
  EXPECT_EQ(OpenPopUps(), 1u);

  game.PressBack();
  ASSERT_TRUE(game.WaitUntil([&] { return olderRef.IsEmpty(); }, 1.0));
  EXPECT_FALSE(game.Scene().Platform().QuitRequested());

  // With no pop-up left, the third press reaches the page and asks to quit.
  game.PressBack();
  EXPECT_TRUE(game.Scene().Platform().QuitRequested());
}

}  // namespace
