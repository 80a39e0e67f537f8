/*
 * Presses the device back key and checks who answers it. Depending on the state, the press closes
 * a pop-up, goes back a page, or on the first page quits or offers the promotion; during a page
 * change it does nothing. Configuration fields switch the key and pick its transition, so tests
 * set them before the press.
 */
#include <gtest/gtest.h>

#include <string>

#include "TovrinLib/Toolkit/Pages/Buttons/UIButtonGoBack.h"
#include "engine/Log.h"
#include "tests/TovrinLib/Pages/PagesFixture.h"

namespace {

using pages_test::Journal;
using pages_test::JournalPage;
using pages_test::PagesFixture;
using LoadPage = tovrin::EntryPointBase::LoadPage;
using GoBackType = tovrin::EntryPointBase::GoBackType;
using Nav = tovrin::NavigationControllerBase;

class PageBackKeyTest : public PagesFixture {
 protected:
  void SetUp() override {
    PagesFixture::SetUp();
    Start(a);
    Take();
  }

  JournalPage& a = AddPage("A");
  JournalPage& b = AddPage("B");
};

TEST_F(PageBackKeyTest, TheKeyGoesBackAPage) {
  controller->NavitageTo(b);
  Settle();
  Take();
  PressBack();
  // The press steps one frame, in which the change starts; its completion calls come later.
  EXPECT_EQ(Take(), (Journal{"B:From", "A:To"}));
  EXPECT_EQ(controller->ActivPage(), &a);
}

TEST_F(PageBackKeyTest, OnTheFirstPageTheKeyClosesAPopUpThenQuits) {
  OpenPopUp(a, "news");
  PressBack();
  Frames(1);
  EXPECT_TRUE(a.PopUps.empty());
  EXPECT_FALSE(scene.Platform().QuitRequested());

  engine::LogCapture log;
  PressBack();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "quit"));
  EXPECT_TRUE(scene.Platform().QuitRequested());
}

TEST_F(PageBackKeyTest, WithAPromotionTheFirstPageOffersItAndTheKeyStopsNavigating) {
  config->ShowPromotion = true;
  PressBack();
  // The offer replaces quitting and switches BackNavigationByEscape off, which is why the key does
  // nothing on B afterwards.
  EXPECT_EQ(Take(), (Journal{"A:Promotion"}));
  EXPECT_FALSE(config->BackNavigationByEscape);
  EXPECT_FALSE(scene.Platform().QuitRequested());

  controller->NavitageTo(b);
  Settle();
  Take();
  PressBack();
  EXPECT_TRUE(Take().empty());
  EXPECT_EQ(controller->ActivPage(), &b);
}

TEST_F(PageBackKeyTest, DuringAPageChangeTheKeyDoesNothing) {
  config->ShowPromotion = true;
  controller->NavitageTo(b);
  Take();
  // Both pages are active now; neither may promote, quit or ask again.
  PressBack();
  PressBack();
  EXPECT_TRUE(Take().empty());
  EXPECT_TRUE(config->BackNavigationByEscape);
  Settle();
  EXPECT_EQ(controller->ActivPage(), &b);
  // Two presses during the change left the index where the forward request had put it.
  EXPECT_EQ(Nav::CurrentPageIndex, 1);
}

TEST_F(PageBackKeyTest, TheKeyMovesTheWayThePagesOwnBackButtonDoes) {
  // With this value the key takes its transition from the UIButtonGoBack under the page.
  config->GoBackLoadType = GoBackType::ChildrenButtonBackType;
  engine::SceneObject& buttonObject = scene.CreateObject("Back", &b.Object());
  auto& button = buttonObject.AddComponent<tovrin::UIButtonGoBack>();
  // The configured default is left alone, so the loading screen expected below can come from this
  // button's setting alone.
  button.LoadTypyDefault = false;
  button.LoadTypy = LoadPage::LoadingPage;

  controller->NavitageTo(b);
  Settle();
  PressBack();
  EXPECT_TRUE(loadingObject.ActiveSelf());  // through the loading screen, though the default slides
  Settle();
  EXPECT_EQ(controller->ActivPage(), &a);

  // A back button that follows the default, or none, goes back the default way.
  button.LoadTypyDefault = true;
  controller->NavitageTo(b);
  Settle();
  PressBack();
  EXPECT_FALSE(loadingObject.ActiveSelf());
  EXPECT_TRUE(controller->IsNavigationRan());
}

}  // namespace
