/*
 * Checks page changes: what a request does at once, what waits for the end of the change, and in
 * which order the pages are told. Tests start on A with an empty journal, send a request, look at
 * stack, index and journal, let Settle run the change out, and look again. The page stack and its
 * index are static in NavigationControllerBase, so a page can edit them and the fixture resets
 * them afterwards. Later tests cover pop-ups, refused requests, failures and changes started from
 * another change's completion.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/Log.h"
#include "tests/TovrinLib/Pages/PagesFixture.h"

namespace {

using pages_test::Journal;
using pages_test::JournalPage;
using pages_test::PagesFixture;
using LoadPage = tovrin::EntryPointBase::LoadPage;
using Nav = tovrin::NavigationControllerBase;
using Names = std::vector<std::string>;

class NavigationControllerTest : public PagesFixture {
 protected:
  void SetUp() override {
    PagesFixture::SetUp();
    Start(a);
    // Drops the calls made for the start page, so that the journal holds just what a test causes.
    Take();
  }

  JournalPage& a = AddPage("A");
  JournalPage& b = AddPage("B");
  JournalPage& c = AddPage("C");
};

TEST_F(NavigationControllerTest, TheStartPageIsStackedShownAndEntered) {
  EXPECT_EQ(Stack(), (Names{"A"}));
  EXPECT_EQ(Nav::CurrentPageIndex, 0);
  EXPECT_EQ(controller->ActivPage(), &a);
  EXPECT_TRUE(a.Object().ActiveSelf());
  EXPECT_FALSE(b.Object().ActiveSelf());
  EXPECT_FALSE(controller->CanGoBack());
}

TEST_F(NavigationControllerTest, StackAndIndexFollowForwardBackAndHome) {
  // Forward grows the stack and the index with the request itself, before a frame has run.
  controller->NavitageTo(b);
  EXPECT_EQ(Stack(), (Names{"A", "B"}));
  EXPECT_EQ(Nav::CurrentPageIndex, 1);
  Settle();
  controller->NavitageTo(c);
  Settle();
  EXPECT_EQ(Stack(), (Names{"A", "B", "C"}));
  EXPECT_EQ(Nav::CurrentPageIndex, 2);

  // Back moves the index at once; the left page leaves the stack when the change is over.
  controller->GoBack();
  EXPECT_EQ(Nav::CurrentPageIndex, 1);
  EXPECT_EQ(Stack(), (Names{"A", "B", "C"}));
  Settle();
  EXPECT_EQ(Stack(), (Names{"A", "B"}));
  EXPECT_EQ(controller->ActivPage(), &b);

  // A new forward after a completed back keeps the stack's length.
  controller->NavitageTo(c);
  Settle();
  EXPECT_EQ(Stack(), (Names{"A", "B", "C"}));

  // Home replaces the stack at once, while the change still runs.
  controller->GoToStartPage();
  EXPECT_TRUE(controller->IsNavigationRan());
  EXPECT_EQ(Stack(), (Names{"A"}));
  EXPECT_EQ(Nav::CurrentPageIndex, 0);
  Settle();
  // The end of the change must not take a further entry off the stack that Home already replaced.
  EXPECT_EQ(Stack(), (Names{"A"}));
  EXPECT_TRUE(a.Object().ActiveSelf());
  EXPECT_FALSE(c.Object().ActiveSelf());
  EXPECT_FALSE(b.Object().ActiveSelf());
}

TEST_F(NavigationControllerTest, APageMayDropTheEntryBelowItselfSoThatBackSkipsIt) {
  // The pantry's edit: once shown, it removes the room it came from.
  c.onToCompleted = [] {
    // With the stack A, B, C, end() - 2 is B, which leaves A, C. The stack needs at least two
    // entries for this.
    Nav::Pages.erase(Nav::Pages.end() - 2);
    // The index pointed at C as 2; without this step it would lie past the end of a stack of two.
    Nav::CurrentPageIndex -= 1;
  };
  controller->NavitageTo(b);
  Settle();
  controller->NavitageTo(c);
  Settle();
  EXPECT_EQ(Stack(), (Names{"A", "C"}));
  EXPECT_EQ(Nav::CurrentPageIndex, 1);

  c.onToCompleted = nullptr;
  controller->GoBack();
  Settle();
  EXPECT_EQ(Stack(), (Names{"A"}));
  EXPECT_EQ(controller->ActivPage(), &a);
  EXPECT_TRUE(a.Object().ActiveSelf());
  EXPECT_FALSE(b.Object().ActiveSelf());
  EXPECT_FALSE(c.Object().ActiveSelf());
}

TEST_F(NavigationControllerTest, SlideCallsTheLifecycleInTheOrderOfTheTable) {
  bool bothActiveWhileEntering = false;
  b.onTo = [&] { bothActiveWhileEntering = a.Object().ActiveSelf() && b.Object().ActiveSelf(); };

  // Wrapped as std::string because JournalPage casts to exactly that type; a bare literal would be
  // held as const char* and the cast would throw.
  controller->NavitageTo(b, std::any(std::string("forward")));
  // Steps 1 to 3 run with the request.
  EXPECT_EQ(Take(), (Journal{"A:From", "B:To(forward)"}));
  EXPECT_TRUE(bothActiveWhileEntering);

  // Ten frames are about 0.17 seconds, too short for the slide to finish.
  Frames(10);
  EXPECT_TRUE(Take().empty());  // the slide runs
  Settle();
  EXPECT_EQ(Take(), (Journal{"A:FromCompleted", "B:ToCompleted"}));
  EXPECT_FALSE(a.Object().ActiveSelf());
  // The left page slid away, so its position has to be put back before it is shown again.
  EXPECT_EQ(a.Object().LocalPosition(), engine::Vector3::Zero());
  EXPECT_EQ(b.Object().LocalPosition(), engine::Vector3::Zero());

  controller->GoBack(std::any(std::string("back")));
  EXPECT_EQ(Take(), (Journal{"B:From", "A:To(back)"}));
  Settle();
  EXPECT_EQ(Take(), (Journal{"B:FromCompleted", "A:ToCompleted"}));
}

TEST_F(NavigationControllerTest, LoadingPageCallsTheLifecycleInTheOrderOfTheTable) {
  bool oldHiddenWhileEntering = false;
  // The opposite of the slide, where both pages are active while the new one is entered.
  b.onTo = [&] { oldHiddenWhileEntering = !a.Object().ActiveSelf() && loadingObject.ActiveSelf(); };

  controller->NavitageTo(b, std::any(std::string("x")), LoadPage::LoadingPage);
  EXPECT_TRUE(loadingObject.ActiveSelf());
  EXPECT_TRUE(Take().empty());

  // Nothing happens before the loading screen has been drawn once.
  Frames(1);
  EXPECT_TRUE(Take().empty());
  Frames(1);
  // The second frame makes the whole swap behind the loading screen: the old page is told, the new
  // one entered, the old one finished.
  EXPECT_EQ(Take(), (Journal{"A:From", "B:To(x)", "A:FromCompleted"}));
  EXPECT_TRUE(oldHiddenWhileEntering);
  EXPECT_TRUE(controller->IsNavigationRan());

  // The new page's wait (one second) ends the change.
  Frames(50);
  // Fifty frames are about 0.83 seconds, short of the one-second wait.
  EXPECT_TRUE(Take().empty());
  EXPECT_TRUE(loadingObject.ActiveSelf());
  Settle();
  EXPECT_EQ(Take(), (Journal{"B:Loaded", "B:ToCompleted"}));
  EXPECT_FALSE(loadingObject.ActiveSelf());
  EXPECT_TRUE(b.IsActiv);

  // Back through the loading screen removes the left page when it is hidden.
  controller->GoBack(std::any(), LoadPage::LoadingPage);
  Frames(2);
  EXPECT_EQ(Take(), (Journal{"B:From", "A:To", "B:FromCompleted"}));
  // Here the stack shrinks while the change still runs; after a slide back it does so at the end.
  EXPECT_EQ(Stack(), (Names{"A"}));
  Settle();
  EXPECT_EQ(Take(), (Journal{"A:Loaded", "A:ToCompleted"}));
}

TEST_F(NavigationControllerTest, SlidePositionsFollowTheValueAndRequestsWaitForTheEnd) {
  // 50 ms frames: after three of them the slide is half way.
  controller->NavitageTo(b);
  // Three frames make 0.15 seconds. On a screen 1000 wide, half way puts the old page at -500 and
  // the new one, which came from 1000, at 500.
  Frames(3, 0.05);
  EXPECT_NEAR(a.Object().LocalPosition().x, -500.0f, 0.01f);
  EXPECT_NEAR(b.Object().LocalPosition().x, 500.0f, 0.01f);

  // A change is running, so these three requests are dropped: the stack stays as it was, C is not
  // shown and no quit is asked for.
  controller->NavitageTo(c);
  controller->GoToStartPage();
  controller->GoBack();
  EXPECT_EQ(Stack(), (Names{"A", "B"}));
  EXPECT_FALSE(c.Object().ActiveSelf());
  EXPECT_FALSE(scene.Platform().QuitRequested());

  Settle();
  Take();
  controller->GoBack();
  Frames(3, 0.05);
  // Back: the old page leaves to the right, the previous one comes from the left.
  EXPECT_NEAR(b.Object().LocalPosition().x, 500.0f, 0.01f);
  EXPECT_NEAR(a.Object().LocalPosition().x, -500.0f, 0.01f);
  Settle();

  // Requests count again once the change is over; the stack is back to A, so C lands on top of it.
  controller->NavitageTo(c);
  EXPECT_TRUE(c.Object().ActiveSelf());
  EXPECT_EQ(Stack(), (Names{"A", "C"}));
}

TEST_F(NavigationControllerTest, BackClosesTheNewestPopUpFirst) {
  controller->NavitageTo(b);
  Settle();
  pages_test::StandInPopUp& older = OpenPopUp(b, "older");
  pages_test::StandInPopUp& newer = OpenPopUp(b, "newer");
  // A Ref empties when its object is destroyed, which a plain reference could not show.
  engine::Ref<engine::SceneObject> olderObject(older.Object());
  engine::Ref<engine::SceneObject> newerObject(newer.Object());

  controller->GoBack();
  EXPECT_EQ(newer.closeCalls, 1);
  EXPECT_EQ(older.closeCalls, 0);
  // The list loses the pop-up when closing starts, a frame before the object is removed.
  ASSERT_EQ(b.PopUps.size(), 1u);
  EXPECT_FALSE(controller->IsNavigationRan());
  // StandInPopUp calls its completion in this frame, and that removes the object.
  Frames(1);
  EXPECT_TRUE(newerObject.IsEmpty());  // closed, then removed

  controller->GoBack();
  Frames(1);
  EXPECT_TRUE(olderObject.IsEmpty());
  EXPECT_EQ(controller->ActivPage(), &b);

  // With no pop-up left, Back now moves the page; ActivPage names the target while the change
  // still runs.
  controller->GoBack();
  EXPECT_TRUE(controller->IsNavigationRan());
  EXPECT_EQ(controller->ActivPage(), &a);
}

TEST_F(NavigationControllerTest, BackOnTheFirstPageClosesItsPopUpAndThenQuits) {
  OpenPopUp(a, "news");
  // True because of the pop-up alone: the stack holds just A.
  EXPECT_TRUE(controller->CanGoBack());
  engine::LogCapture log;
  controller->GoBack();
  Frames(1);
  EXPECT_TRUE(a.PopUps.empty());
  EXPECT_FALSE(scene.Platform().QuitRequested());

  EXPECT_FALSE(controller->CanGoBack());
  controller->GoBack();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "quit"));
  EXPECT_TRUE(scene.Platform().QuitRequested());
}

TEST_F(NavigationControllerTest, HomeRemovesEveryPopUpAtOnce) {
  controller->NavitageTo(b);
  Settle();
  pages_test::StandInPopUp& first = OpenPopUp(b, "first");
  pages_test::StandInPopUp& second = OpenPopUp(b, "second");
  engine::Ref<engine::SceneObject> firstObject(first.Object());
  engine::Ref<engine::SceneObject> secondObject(second.Object());

  controller->GoToStartPage();
  // Checked without a frame in between, since Home does not wait for pop-ups to close.
  EXPECT_TRUE(b.PopUps.empty());
  EXPECT_TRUE(firstObject.IsEmpty());
  EXPECT_TRUE(secondObject.IsEmpty());
  EXPECT_EQ(first.closeCalls + second.closeCalls, 0);  // no closing animation
  Settle();
  EXPECT_EQ(Stack(), (Names{"A"}));
  EXPECT_EQ(controller->ActivPage(), &a);
}

TEST_F(NavigationControllerTest, RequestsThatWouldMoveAPageOntoItselfDoNothing) {
  controller->NavitageTo(a);
  controller->GoToStartPage();
  EXPECT_FALSE(controller->IsNavigationRan());
  EXPECT_TRUE(Take().empty());
  EXPECT_EQ(Stack(), (Names{"A"}));

  controller->NavitageTo(b);
  Settle();
  Take();
  // Naming another transition does not turn a request for the current page into a change, so the
  // loading screen stays hidden.
  controller->NavitageTo(b, LoadPage::LoadingPage);
  EXPECT_FALSE(controller->IsNavigationRan());
  EXPECT_FALSE(loadingObject.ActiveSelf());
  EXPECT_EQ(Stack(), (Names{"A", "B"}));
  EXPECT_TRUE(Take().empty());
}

TEST_F(NavigationControllerTest, WithoutALoadingScreenALoadingPageChangeSlides) {
  // Empties the static reference for this test; SetUp assigns it anew for the next one.
  tovrin::EntryPointBase::Loading.Reset();
  controller->NavitageTo(b, LoadPage::LoadingPage);
  EXPECT_EQ(Take(), (Journal{"A:From", "B:To"}));
  // No frame has run, so the new page still stands one screen width to the right.
  EXPECT_NEAR(b.Object().LocalPosition().x, 1000.0f, 0.01f);
  Settle();
  EXPECT_EQ(Take(), (Journal{"A:FromCompleted", "B:ToCompleted"}));
  EXPECT_EQ(controller->ActivPage(), &b);
}

TEST_F(NavigationControllerTest, TheApplicationDefaultTransitionIsUsedWhenNoneIsNamed) {
  config->LoadTypeBase = LoadPage::LoadingPage;
  controller->NavitageTo(b);
  EXPECT_TRUE(loadingObject.ActiveSelf());
  Settle();
  controller->GoBack();
  EXPECT_TRUE(loadingObject.ActiveSelf());
  Settle();
  controller->NavitageTo(b, LoadPage::Scrolling);
  EXPECT_FALSE(loadingObject.ActiveSelf());
  EXPECT_TRUE(b.Object().ActiveSelf());
}

TEST_F(NavigationControllerTest, ALoadingScreenSavedActiveStillContinuesTheChange) {
  // Active from the start: its only enable step came long before the change.
  loadingObject.SetActive(true);
  Frames(5);
  controller->NavitageTo(b, LoadPage::LoadingPage);
  // The same two frames as with a hidden screen: the change must not depend on the screen becoming
  // enabled.
  Frames(2);
  EXPECT_EQ(Take(), (Journal{"A:From", "B:To", "A:FromCompleted"}));
  Settle();
  EXPECT_EQ(controller->ActivPage(), &b);
  EXPECT_FALSE(loadingObject.ActiveSelf());
}

TEST_F(NavigationControllerTest, APageThatThrowsWhenEnteredBehindTheLoadingScreenStillEndsTheChange) {
  b.throwInTo = true;
  engine::LogCapture log;
  controller->NavitageTo(b, LoadPage::LoadingPage);
  Frames(2);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the page could not be built"));
  Settle();
  // B:To is noted before the throw, which skips PageBase::OnNavigatedTo, yet the page still gets
  // its loaded and completed calls.
  EXPECT_EQ(Take(), (Journal{"A:From", "B:To", "A:FromCompleted", "B:Loaded", "B:ToCompleted"}));
  EXPECT_FALSE(loadingObject.ActiveSelf());

  // And navigation goes on.
  controller->GoBack();
  EXPECT_TRUE(controller->IsNavigationRan());
}

TEST_F(NavigationControllerTest, EachChangeGivesTheNewPageOneCompletion) {
  int completions = 0;
  b.onToCompleted = [&] { ++completions; };
  controller->NavitageTo(b);
  // The page's one-second wait ends after the slide and must not complete the page again.
  Frames(120);  // past the slide and past the page's own wait
  EXPECT_EQ(completions, 1);
  controller->NavitageTo(c, LoadPage::LoadingPage);
  Settle();
  controller->GoBack(std::any(), LoadPage::LoadingPage);
  Settle();
  Frames(120);
  // One for the slide in and one for the way back from C; a leftover wait would add a third.
  EXPECT_EQ(completions, 2);
}

// A change requested from the completion steps of the change before it.
struct ChainCase {
  // Also becomes part of the test's name, where GoogleTest accepts letters, digits and underscores
  // and wants no duplicates.
  const char* name;
  LoadPage first;
  LoadPage second;
  bool back;  // the second change goes back to the page just left
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the struct's
// raw bytes.
void PrintTo(const ChainCase& chain, std::ostream* out) { *out << chain.name; }

class ChainedNavigationTest : public NavigationControllerTest,
                              public ::testing::WithParamInterface<ChainCase> {};

TEST_P(ChainedNavigationTest, AChangeStartedFromOnNavigatedToCompletedWorks) {
  const ChainCase& chain = GetParam();
  bool chained = false;
  b.onToCompleted = [&] {
    // Limits the chain to B's first completion; the flag is set before the request, so a nested
    // call would stop here too.
    if (chained) return;
    chained = true;
    if (chain.back) {
      controller->GoBack(std::any(), chain.second);
    } else {
      controller->NavitageTo(c, std::any(), chain.second);
    }
    // The new request has to be taken although the first change is just finishing.
    EXPECT_TRUE(controller->IsNavigationRan());
  };

  controller->NavitageTo(b, chain.first);
  // The second change begins inside the first one's completion, so this may already run through
  // both; the later Settle returns at once if nothing runs.
  Settle();
  ASSERT_TRUE(chained);
  Settle();

  // Back returns to A, the page below B; forward ends on C.
  JournalPage& shown = chain.back ? a : c;
  EXPECT_EQ(controller->ActivPage(), &shown);
  EXPECT_TRUE(shown.Object().ActiveSelf());
  EXPECT_EQ(shown.Object().LocalPosition(), engine::Vector3::Zero());
  for (JournalPage* page : {&a, &b, &c}) {
    if (page == &shown) continue;
    EXPECT_FALSE(page->Object().ActiveSelf()) << page->Name();
  }
  EXPECT_FALSE(loadingObject.ActiveSelf());
  EXPECT_EQ(Stack(), chain.back ? (Names{"A"}) : (Names{"A", "B", "C"}));
}

// The four forward cases pair both transitions in both orders; the two back cases use the same
// transition twice.
INSTANTIATE_TEST_SUITE_P(
    Chains, ChainedNavigationTest,
    ::testing::Values(ChainCase{"SlideThenSlide", LoadPage::Scrolling, LoadPage::Scrolling, false},
                      ChainCase{"SlideThenLoading", LoadPage::Scrolling, LoadPage::LoadingPage, false},
                      ChainCase{"LoadingThenSlide", LoadPage::LoadingPage, LoadPage::Scrolling, false},
                      ChainCase{"LoadingThenLoading", LoadPage::LoadingPage, LoadPage::LoadingPage, false},
                      ChainCase{"SlideThenBackSlide", LoadPage::Scrolling, LoadPage::Scrolling, true},
                      ChainCase{"LoadingThenBackLoading", LoadPage::LoadingPage, LoadPage::LoadingPage, true}),
    [](const ::testing::TestParamInfo<ChainCase>& info) { return std::string(info.param.name); });

TEST_F(NavigationControllerTest, AChangeStartedFromTheLeftPagesCompletionWorks) {
  // Fires when B has been left, so not on the way to B but at the end of the GoBack below.
  b.onFromCompleted = [&] { controller->NavitageTo(c); };
  controller->NavitageTo(b);
  Settle();
  controller->GoBack();
  Settle();
  Settle();
  // Back to A, and A's completion went straight on to C.
  EXPECT_EQ(controller->ActivPage(), &c);
  EXPECT_TRUE(c.Object().ActiveSelf());
  EXPECT_FALSE(a.Object().ActiveSelf());
  EXPECT_FALSE(b.Object().ActiveSelf());
  // B is gone from the stack although the next change was requested while B was being left.
  EXPECT_EQ(Stack(), (Names{"A", "C"}));
}

}  // namespace
