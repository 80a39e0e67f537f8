/*
 * Traces how the application starts, from its creation step through the first frame to the moment
 * the game counts as started. Traced subclasses of the application, the page and the loading
 * screen write lines into one journal, and the tests compare their order and content. Build
 * assembles an inactive tree and then activates it, which runs the creation step; after that the
 * tests move time on with Scene::Step or StepUntil. The entry point keeps its services in static
 * members, so they are cleared after each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "TovrinLib/Core/Loading/LoadingPageSplashScreen.h"
#include "TovrinLib/Core/Pages/NavigationControllerBase.h"
#include "TovrinLib/Core/SplashScreen/SplashScreenPageBase.h"
#include "TovrinLib/Toolkit/Pages/PageBase.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "hickory/Application.h"
#include "hickory/OptionsProvider.h"

namespace {

using hickory::Application;
using tovrin::EntryPointBase;

// The components are created by the scene without constructor arguments, so they reach the journal
// through this pointer. It does not own the vector; SetUp sets it, and while it is null Note does
// nothing.
std::vector<std::string>* g_journal = nullptr;

void Note(const std::string& line) {
  if (g_journal) g_journal->push_back(line);
}

// Notes, at each overridable step of start-up, which services exist.
class TracingApplication : public Application {
 public:
  void InitResourcesLoader() override {
    // Noted before the base call, so the line shows the state on entry to the step and not what
    // the step itself sets up.
    NoteStep("InitResourcesLoader");
    Application::InitResourcesLoader();
  }
  void FillNotifies() override { NoteStep("FillNotifies"); }
  void OnSplashScreenStarted() override {
    NoteStep(SplashScreen ? "OnSplashScreenStarted splash" : "OnSplashScreenStarted no-splash");
    Application::OnSplashScreenStarted();
  }
  void InitNavigationController() override {
    NoteStep(Loading ? "InitNavigationController loading" : "InitNavigationController no-loading");
    Application::InitNavigationController();
  }
  void OnAppStarted() override {
    Note("OnAppStarted");
    Application::OnAppStarted();
  }

 private:
  // Builds lines such as "FillNotifies current options launch=1". The launch count is read only
  // when Options is set; otherwise -1 stands in its place.
  void NoteStep(const std::string& step) {
    std::string line = step;
    line += Current == this ? " current" : " no-current";
    line += Options ? " options" : " no-options";
    line += " launch=" + std::to_string(Options ? AppOptions->LaunchCount() : -1);
    Note(line);
  }
};

class Page : public tovrin::PageBase {
 public:
  void OnNavigatedTo(const std::any& arg) override {
    // The object's name leads the line, which tells PageA from PageB. It is written before the
    // base call, so lines that the base call causes come after it.
    Note(Object().Name() + ":To");
    PageBase::OnNavigatedTo(arg);
  }
  void OnNavigatedToCompleted() override {
    Note(Object().Name() + ":ToCompleted");
    PageBase::OnNavigatedToCompleted();
  }
};

class InitRecordingLoadingScreen : public tovrin::LoadingPageSplashScreen {
 public:
  // The base Init is not called: the journal needs only the moment of the call.
  void Init() override { Note("Loading:Init"); }
};

engine::Template SplashTemplate() {
  return engine::Template("TestSplash", [](engine::Scene& scene, engine::SceneObject& parent) -> engine::SceneObject& {
    engine::SceneObject& splash = scene.CreateObject("Splash", &parent);
    splash.AddComponent<tovrin::SplashScreenPageBase>();
    return splash;
  });
}

engine::Template LoadingTemplate() {
  return engine::Template("TestLoading", [](engine::Scene& scene, engine::SceneObject& parent) -> engine::SceneObject& {
    engine::SceneObject& loading = scene.CreateObject("LoadingTemplate", &parent);
    // The root is saved inactive. The first-frame test expects Init to be called all the same and
    // the instance to remain inactive.
    loading.SetActive(false);
    loading.AddComponent<InitRecordingLoadingScreen>();
    return loading;
  });
}

class ApplicationStartupTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  void SetUp() override {
    g_journal = &journal;
    // Every test starts with its own in-memory store, so the count is 0 in the first step and 1
    // once this launch has been counted.
    scene.SetStore(engine::KeyValueStore::OpenInMemory());
  }
  // Runs before the fixture's members are destroyed: notes made while the scene is torn down go
  // nowhere, and the next test finds no static pointers into this scene.
  void TearDown() override {
    g_journal = nullptr;
    EntryPointBase::ClearRegistry();
  }

  TracingApplication& Build(int screenWidth, bool splash, bool withTemplates = true) {
    scene.Platform().SetScreen(screenWidth, 600);
    engine::SceneObject& root = scene.CreateObject("Application");
    // Kept inactive while it is set up, because the creation step reads the templates, the splash
    // flag and the pages. With an active root, AddComponent would run that step before these are
    // set.
    root.SetActive(false);
    auto& app = root.AddComponent<TracingApplication>();
    app.ShowSplashScreen = splash;
    if (withTemplates) {
      app.SplashScreenPrefab = SplashTemplate();
      app.LoadingSplashScreenPrefab = LoadingTemplate();
    }
    pageA = &scene.CreateObject("PageA", &root).AddComponent<Page>();
    pageB = &scene.CreateObject("PageB", &root).AddComponent<Page>();
    app.SetStartPage(pageA->Object());
    // Activation runs the creation step inside this call, so its journal lines are there when
    // Build returns.
    root.SetActive(true);
    return app;
  }

  // Steps frames until `line` is in the journal; answers the seconds it took.
  double StepUntil(const std::string& line, double limit = 10.0) {
    double elapsed = 0.0;
    // Gives 0 if the line is already there. If it never comes, the result is about the limit,
    // which fails the callers' time checks.
    while (std::find(journal.begin(), journal.end(), line) == journal.end() && elapsed < limit) {
      scene.Step(kFrame);
      elapsed += kFrame;
    }
    return elapsed;
  }

  std::vector<std::string> journal;
  engine::Scene scene;
  Page* pageA = nullptr;
  Page* pageB = nullptr;
};

using Journal = std::vector<std::string>;

TEST_F(ApplicationStartupTest, CreationStepRunsInItsFixedOrder) {
  // No frame has been stepped when the journal is compared, so all three lines come from the
  // activation in Build.
  TracingApplication& app = Build(1280, true);
  EXPECT_EQ(journal, (Journal{
                         "InitResourcesLoader current options launch=0",
                         "OnSplashScreenStarted splash current options launch=1",
                         "FillNotifies current options launch=1",
                     }));
  EXPECT_EQ(EntryPointBase::Current, &app);
  // Casting to void pointers compares the addresses alone, whatever types the two pointers are
  // declared with.
  EXPECT_EQ(static_cast<void*>(EntryPointBase::Options), static_cast<void*>(Application::AppOptions));
  EXPECT_EQ(scene.Platform().TargetFrameRate(), 60);

  // Every page is hidden after the creation step; the splash sits under the application.
  ASSERT_EQ(app.AllPages().size(), 2u);
  for (const auto& page : app.AllPages()) EXPECT_FALSE(page->Object().ActiveSelf());
  ASSERT_TRUE(app.SplashScreen);
  EXPECT_EQ(app.SplashScreen->Object().Parent(), &app.Object());
  // The controller is made in the first frame, not in the creation step.
  EXPECT_EQ(EntryPointBase::NavigationController, nullptr);
}

TEST_F(ApplicationStartupTest, FirstFrameCreatesTheLoadingScreenThenTheControllerWithTheStartPage) {
  TracingApplication& app = Build(1280, true);
  journal.clear();
  scene.Step(kFrame);
  // The loading screen has to exist before the controller is set up, and the controller opens the
  // start page within the same frame.
  EXPECT_EQ(journal, (Journal{"Loading:Init", "InitNavigationController loading current options launch=1",
                              "PageA:To"}));

  ASSERT_TRUE(EntryPointBase::Loading);
  EXPECT_EQ(EntryPointBase::Loading->Name(), "Loading Page");
  EXPECT_EQ(EntryPointBase::Loading->Parent(), &app.Object());
  EXPECT_FALSE(EntryPointBase::Loading->ActiveSelf());  // as its template was saved

  ASSERT_NE(EntryPointBase::NavigationController, nullptr);
  EXPECT_EQ(EntryPointBase::NavigationController->ActivPage(), pageA);
  EXPECT_TRUE(pageA->Object().ActiveSelf());
  EXPECT_FALSE(pageB->Object().ActiveSelf());
}

TEST_F(ApplicationStartupTest, WithTheSplashTheGameStartsWhenTheSplashBeginsToFade) {
  TracingApplication& app = Build(1280, true);
  Journal started;
  // Copies the journal at the moment of the callback, so the comparison below shows exactly what
  // came before it.
  app.AppStarted = [&] { started = journal; };
  // The reference is taken now because it must outlast the splash: it turns false once the splash
  // has been destroyed.
  engine::Ref<tovrin::SplashScreenPageBase> splash = app.SplashScreen;

  const double startedAfter = StepUntil("OnAppStarted");
  // 3.5 s of show time, on the timer's fixed step.
  EXPECT_NEAR(startedAfter, 3.5, 0.05);
  // PageA:ToCompleted follows OnAppStarted and is already in the copy, so the start page is
  // completed before the AppStarted callback runs.
  EXPECT_EQ(started, (Journal{"InitResourcesLoader current options launch=0",
                              "OnSplashScreenStarted splash current options launch=1",
                              "FillNotifies current options launch=1", "Loading:Init",
                              "InitNavigationController loading current options launch=1", "PageA:To",
                              "OnAppStarted", "PageA:ToCompleted"}));
  EXPECT_TRUE(splash);

  // The fade takes 0.3 s; then the splash is gone.
  for (int i = 0; i < 25; ++i) scene.Step(kFrame);
  // 25 frames are about 0.42 s, longer than the fade. The count below shows that the end of the
  // fade does not complete the page again.
  EXPECT_FALSE(splash);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "PageA:ToCompleted"), 1);
}

TEST_F(ApplicationStartupTest, WithoutTheSplashTheGameStartsWhenTheStartPageHasLoaded) {
  TracingApplication& app = Build(1280, false);
  int started = 0;
  app.AppStarted = [&] { ++started; };
  const double startedAfter = StepUntil("OnAppStarted");
  // The page's wait of one second plus two frames, with a tolerance of nearly two frames.
  EXPECT_NEAR(startedAfter, 1.0 + 2 * kFrame, 0.03);
  // StepUntil returns after the whole step that wrote its line, so the completion noted later in
  // that step is included.
  EXPECT_EQ(journal.back(), "PageA:ToCompleted");
  EXPECT_EQ(started, 1);
  EXPECT_FALSE(app.SplashScreen);
}

TEST_F(ApplicationStartupTest, LeavingTheStartPageBeforeItLoadedCancelsItsStaleStart) {
  Build(1280, false);
  // Leave 0.85 s in: the start page's one-second wait ends while it slides out.
  for (int i = 0; i < 51; ++i) scene.Step(kFrame);
  EntryPointBase::NavigationController->NavitageTo(*pageB);
  // 180 frames are three seconds, enough for the old wait to run out and for PageB to complete.
  for (int i = 0; i < 180; ++i) scene.Step(kFrame);
  // That wait belonged to the visit that ended: no start, and no second
  // completion for the page that is shown now.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "OnAppStarted"), 0);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "PageB:ToCompleted"), 1);
  EXPECT_FALSE(pageA->IsActiv);

  // Coming back, the start page loads again and the game counts as started then.
  EntryPointBase::NavigationController->GoBack();
  // The count above was 0, so StepUntil has to wait for a new line here and cannot find an old
  // one.
  EXPECT_LT(StepUntil("OnAppStarted"), 2.0);
}

TEST_F(ApplicationStartupTest, AnApplicationDestroyedBeforeItsSplashFadesIsNotStartedByIt) {
  // The splash is the application's child: it stays while only the component goes.
  TracingApplication& app = Build(1280, true);
  int fades = 0;
  app.SplashScreen->StartHideEvent.Add([&fades] { ++fades; });
  scene.Destroy(app);
  // Used to let time pass: the line must not come, so the full five seconds run, beyond the 3.5 s
  // at which the splash begins to fade.
  StepUntil("OnAppStarted", 5.0);
  // The splash did raise its event, so the missing start is not due to a fade that never happened.
  EXPECT_EQ(fades, 1);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "OnAppStarted"), 0);
}

TEST_F(ApplicationStartupTest, AnApplicationDestroyedBeforeItsStartPageLoadsIsNotStartedByIt) {
  TracingApplication& app = Build(1280, false);
  // The first frame opens the start page, so the application goes away between the page's opening
  // and its loading.
  scene.Step(kFrame);
  scene.Destroy(app);
  scene.Step(kFrame);
  // The page stays and loads again, as it does on every return to it.
  pageA->OnPageLoaded.Raise(*pageA);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "OnAppStarted"), 0);
}

TEST_F(ApplicationStartupTest, ASplashTemplateWithoutASplashStartsTheGameWithoutOne) {
  // Must exist before Build, because the error is logged during the creation step.
  engine::LogCapture log;
  TracingApplication& app = Build(1280, true, false);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "SplashScreenPrefab"));
  EXPECT_FALSE(app.ShowSplashScreen);
  // The bound lies well below the splash's 3.5 s, so the start must have come from the page's own
  // loading.
  EXPECT_LT(StepUntil("OnAppStarted"), 1.2);
  EXPECT_EQ(EntryPointBase::Loading, nullptr);
}

TEST_F(ApplicationStartupTest, NoSplashMeansNoSplashStep) {
  Build(1280, false);
  // The two lines are InitResourcesLoader and FillNotifies; the splash step between them is left
  // out.
  EXPECT_EQ(journal.size(), 2u);
  // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
  EXPECT_EQ(journal[1].rfind("FillNotifies", 0), 0u);
}

TEST_F(ApplicationStartupTest, NarrowScreensGetLowerQuality) {
  struct Case {
    int width;
    bool lowered;
  };
  // 800 and 801 mark the edge: a width of 800 still lowers the quality by one level, 801 leaves it
  // alone.
  for (const Case c : {Case{800, true}, Case{801, false}, Case{480, true}}) {
    engine::Scene local;
    local.SetStore(engine::KeyValueStore::OpenInMemory());
    local.Platform().SetScreen(c.width, 600);
    const int before = local.Platform().QualityLevel();
    local.CreateObject("Application").AddComponent<Application>();
    EXPECT_EQ(local.Platform().QualityLevel(), c.lowered ? before - 1 : before) << c.width;
    // Clears the static services before the local scene ends, so the next case does not begin with
    // the previous application's entries.
    EntryPointBase::ClearRegistry();
  }
}

TEST_F(ApplicationStartupTest, ReturnFromStoreRunsOnlyTheLastActionOnceAtTheEndOfTheFrame) {
  TracingApplication& app = Build(1280, false);
  scene.Step(1.0 / 60.0);
  std::vector<std::string> ran;
  app.SetReturnFromStoreAction([&] { ran.push_back("first"); });
  // Replaces the first action instead of queueing behind it, so only "second" runs.
  app.SetReturnFromStoreAction([&] { ran.push_back("second"); });
  scene.SetFocus(false);
  scene.Step(1.0 / 60.0);
  EXPECT_TRUE(ran.empty());
  scene.SetFocus(true);
  EXPECT_TRUE(ran.empty());  // not before the end of the frame
  scene.Step(1.0 / 60.0);
  EXPECT_EQ(ran, (std::vector<std::string>{"second"}));
  // The first return used the action up, so gaining focus again runs nothing and the count stays
  // at 1.
  scene.SetFocus(true);
  scene.Step(1.0 / 60.0);
  EXPECT_EQ(ran.size(), 1u);
}

TEST_F(ApplicationStartupTest, WithoutAStoreTheGameStillStarts) {
  // Unlike the fixture's scene, this one is given no store. The launch is still counted, and the
  // lack of a store is logged as an error.
  engine::Scene bare;
  engine::LogCapture log;
  bare.CreateObject("Application").AddComponent<Application>();
  EXPECT_EQ(Application::AppOptions->LaunchCount(), 1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no persistent store"));
}

}  // namespace
