/*
 * Times a page's loading wait and checks what a page does on its own, without a controller. The
 * helper enters a page directly and steps the scene in hundredths of a second until OnPageLoaded
 * fires, so results are in game time. Further tests cover leaving in mid-wait, clipping by a
 * panel, and the making and refusing of pop-ups.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/Log.h"
#include "tests/TovrinLib/Pages/PagesFixture.h"
#include "toolkit/Panel.h"

namespace {

using pages_test::JournalPage;
using pages_test::PagesFixture;
using pages_test::StandInPopUp;

// A page whose pictures take a while to load.
class SlowPage : public JournalPage {
 public:
  using JournalPage::JournalPage;
  std::chrono::milliseconds loadTime{0};
  // Sleeps in real time, while the tests step the scene's clock by hand; loading therefore
  // shortens the measured wait instead of adding to it.
  void LoadTexturesAndMaterials() override { std::this_thread::sleep_for(loadTime); }
};

class PageLifecycleTest : public PagesFixture {
 protected:
  // Seconds of game time from OnNavigatedTo to OnPageLoaded.
  double TimeToLoaded(JournalPage& page) {
    bool loaded = false;
    // The handler refers to a local variable, so it is removed before returning; the same page may
    // also be timed twice.
    const auto listener = page.OnPageLoaded.Add([&](tovrin::NavigationControl&) { loaded = true; });
    const double start = scene.Time().Now();
    page.Object().SetActive(true);
    page.OnNavigatedTo(std::any());
    // Gives up after 600 steps, six seconds of game time, so a page that does not load fails the
    // caller's limit instead of hanging.
    for (int i = 0; i < 600 && !loaded; ++i) Frames(1, 0.01);
    page.OnPageLoaded.Remove(listener);
    return scene.Time().Now() - start;
  }
};

TEST_F(PageLifecycleTest, OnPageLoadedComesAfterTheWaitAndOneDrawnFrame) {
  JournalPage& page = AddPage("P");
  EXPECT_NEAR(TimeToLoaded(page), 1.0, 0.015);
  EXPECT_TRUE(page.IsActiv);
}

TEST_F(PageLifecycleTest, LoadingTimeCountsAgainstTheWait) {
  engine::SceneObject& object = scene.CreateObject("Slow", &application);
  auto& page = object.AddComponent<SlowPage>(journal, "Slow");
  page.WaitTimeLoadScreen = 0.3f;
  page.loadTime = std::chrono::milliseconds(120);
  const double waited = TimeToLoaded(page);
  // 0.3 - 0.12 leaves 0.18 seconds to wait; the limit of 0.22 leaves room for the 0.01 steps and
  // the extra frame.
  EXPECT_LT(waited, 0.3 - 0.1 + 0.02);
  EXPECT_GT(waited, 0.0);

  // A load longer than the wait: no more waiting, only the frame.
  page.WaitTimeLoadScreen = 0.05f;
  EXPECT_LE(TimeToLoaded(page), 0.015);
}

TEST_F(PageLifecycleTest, ANegativeWaitIsTakenAsOneSecondFromThenOn) {
  JournalPage& page = AddPage("P");
  page.WaitTimeLoadScreen = -3.0f;
  EXPECT_NEAR(TimeToLoaded(page), 1.0, 0.015);
  // The field itself is corrected, not just the value used for this wait.
  EXPECT_FLOAT_EQ(page.WaitTimeLoadScreen, 1.0f);
}

TEST_F(PageLifecycleTest, LeavingThePageDropsItsWait) {
  JournalPage& page = AddPage("P");
  page.Object().SetActive(true);
  page.OnNavigatedTo(std::any());
  Frames(30);
  page.OnNavigatedFrom();
  // Half a second of the one-second wait has passed; two more seconds would bring the call if the
  // wait still ran.
  Frames(120);
  EXPECT_FALSE(page.IsActiv);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "P:Loaded"), 0);
}

TEST_F(PageLifecycleTest, APageWithAPanelClipsItselfToTheScreen) {
  engine::SceneObject& object = scene.CreateObject("Clipped", &application);
  // Inactive while it is put together, so the page is first enabled with its panel already there.
  object.SetActive(false);
  auto& panel = object.AddComponent<toolkit::Panel>();
  object.AddComponent<JournalPage>(journal, "Clipped");
  object.SetActive(true);
  EXPECT_TRUE(panel.IsClipping());
  EXPECT_EQ(panel.ClipRegion(), (engine::Vector4{0, 0, kScreenWidth, kScreenHeight}));
}

TEST_F(PageLifecycleTest, PopUpsAreOpenedUnderThePageAndListedNewestLast) {
  JournalPage& page = AddPage("P");
  page.Object().SetActive(true);
  config->PopUpPrefab = engine::Template("TestPopUp", [](engine::Scene& s, engine::SceneObject& parent) -> engine::SceneObject& {
    engine::SceneObject& object = s.CreateObject("PopUp", &parent);
    // Differs from one, so the check below shows that the page resets the scale.
    object.SetLocalScale({3, 3, 3});
    object.AddComponent<StandInPopUp>();
    return object;
  });
  tovrin::TextPopUpBase* first = page.CreatePopUp();
  tovrin::TextPopUpBase* second = page.CreatePopUp();
  ASSERT_NE(first, nullptr);
  ASSERT_EQ(page.PopUps.size(), 2u);
  EXPECT_EQ(page.PopUps.back().Get(), second);
  EXPECT_EQ(first->Object().Parent(), &page.Object());
  EXPECT_EQ(first->Object().LocalScale(), engine::Vector3::One());

  // A missing template, and templates that hold another kind of pop-up or none.
  engine::LogCapture log;
  config->ImagePopUpPrefab = config->PopUpPrefab;
  // StandInPopUp is a text pop-up, so the image call refuses it; the input call has no template;
  // the plain object has no pop-up. One error each makes three.
  EXPECT_EQ(page.CreateImagePopUp(), nullptr);
  EXPECT_EQ(page.CreateInputPopUp(), nullptr);
  const engine::Template notAPopUp("Plain", [](engine::Scene& s, engine::SceneObject& parent) -> engine::SceneObject& {
    return s.CreateObject("Plain", &parent);
  });
  EXPECT_EQ(page.CreateSimpleImagePopUp(notAPopUp), nullptr);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 3u);
  EXPECT_EQ(page.PopUps.size(), 2u);
  // Nothing of the refused clones is left under the page.
  Frames(1);
  EXPECT_EQ(page.Object().ChildCount(), 2u);
}

}  // namespace
