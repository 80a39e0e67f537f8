#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TovrinLib/Core/Pages/NavigationControl.h"
#include "engine/KeyValueStore.h"
#include "engine/Scene.h"
#include "hickory/Application.h"
#include "hickory/OptionsProvider.h"

namespace {

using hickory::Application;
using tovrin::EntryPointBase;

std::vector<std::string>* g_journal = nullptr;

// Notes, at each overridable step of start-up, which services exist.
class TracingApplication : public Application {
 public:
  void InitResourcesLoader() override {
    Note("InitResourcesLoader");
    Application::InitResourcesLoader();
  }
  void FillNotifies() override { Note("FillNotifies"); }
  void OnSplashScreenStarted() override { Note("OnSplashScreenStarted"); }
  void InitNavigationController() override { Note("InitNavigationController"); }

 private:
  void Note(const std::string& step) {
    std::string line = step;
    line += Current == this ? " current" : " no-current";
    line += Options ? " options" : " no-options";
    line += " launch=" + std::to_string(Options ? AppOptions->LaunchCount() : -1);
    g_journal->push_back(line);
  }
};

class Page : public tovrin::NavigationControl {};

class ApplicationStartupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_journal = &journal;
    scene.SetStore(engine::KeyValueStore::OpenInMemory());
  }
  void TearDown() override {
    g_journal = nullptr;
    EntryPointBase::ClearRegistry();
  }

  TracingApplication& Build(int screenWidth, bool splash) {
    scene.Platform().SetScreen(screenWidth, 600);
    engine::SceneObject& root = scene.CreateObject("Application");
    root.SetActive(false);
    auto& app = root.AddComponent<TracingApplication>();
    app.ShowSplashScreen = splash;
    scene.CreateObject("PageA", &root).AddComponent<Page>();
    scene.CreateObject("PageB", &root).AddComponent<Page>();
    root.SetActive(true);
    return app;
  }

  engine::Scene scene;
  std::vector<std::string> journal;
};

TEST_F(ApplicationStartupTest, CreationStepRunsInItsFixedOrder) {
  TracingApplication& app = Build(1280, true);
  EXPECT_EQ(journal, (std::vector<std::string>{
                         "InitResourcesLoader current options launch=0",
                         "OnSplashScreenStarted current options launch=1",
                         "FillNotifies current options launch=1",
                     }));
  EXPECT_EQ(EntryPointBase::Current, &app);
  EXPECT_EQ(static_cast<void*>(EntryPointBase::Options), static_cast<void*>(Application::AppOptions));
  EXPECT_EQ(scene.Platform().TargetFrameRate(), 60);

  // Every page is hidden after the creation step.
  ASSERT_EQ(app.AllPages().size(), 2u);
  for (const auto& page : app.AllPages()) EXPECT_FALSE(page->Object().ActiveSelf());

  journal.clear();
  scene.Step(1.0 / 60.0);
  EXPECT_EQ(journal, (std::vector<std::string>{"InitNavigationController current options launch=1"}));
}

TEST_F(ApplicationStartupTest, NoSplashMeansNoSplashStep) {
  Build(1280, false);
  EXPECT_EQ(journal.size(), 2u);
  EXPECT_EQ(journal[1].rfind("FillNotifies", 0), 0u);
}

TEST_F(ApplicationStartupTest, NarrowScreensGetLowerQuality) {
  struct Case {
    int width;
    bool lowered;
  };
  for (const Case c : {Case{800, true}, Case{801, false}, Case{480, true}}) {
    engine::Scene local;
    local.SetStore(engine::KeyValueStore::OpenInMemory());
    local.Platform().SetScreen(c.width, 600);
    const int before = local.Platform().QualityLevel();
    local.CreateObject("Application").AddComponent<Application>();
    EXPECT_EQ(local.Platform().QualityLevel(), c.lowered ? before - 1 : before) << c.width;
    EntryPointBase::ClearRegistry();
  }
}

TEST_F(ApplicationStartupTest, ReturnFromStoreRunsOnlyTheLastActionOnceAtTheEndOfTheFrame) {
  TracingApplication& app = Build(1280, false);
  scene.Step(1.0 / 60.0);
  std::vector<std::string> ran;
  app.SetReturnFromStoreAction([&] { ran.push_back("first"); });
  app.SetReturnFromStoreAction([&] { ran.push_back("second"); });
  scene.SetFocus(false);
  scene.Step(1.0 / 60.0);
  EXPECT_TRUE(ran.empty());
  scene.SetFocus(true);
  EXPECT_TRUE(ran.empty());  // not before the end of the frame
  scene.Step(1.0 / 60.0);
  EXPECT_EQ(ran, (std::vector<std::string>{"second"}));
  scene.SetFocus(true);
  scene.Step(1.0 / 60.0);
  EXPECT_EQ(ran.size(), 1u);
}

TEST_F(ApplicationStartupTest, WithoutAStoreTheGameStillStarts) {
  engine::Scene bare;
  engine::LogCapture log;
  bare.CreateObject("Application").AddComponent<Application>();
  EXPECT_EQ(Application::AppOptions->LaunchCount(), 1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no persistent store"));
}

}  // namespace
