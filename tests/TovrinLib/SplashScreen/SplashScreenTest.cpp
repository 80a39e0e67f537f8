/*
 * Steps a scene in fixed frames and follows a splash page from StartHide through its show time and
 * fade to the removal of its object. The fixture notes when hiding starts and ends and collects
 * the alpha values reported on the way, so the tests compare times and not frame counts.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "TovrinLib/Core/Animations/Storyboard.h"
#include "TovrinLib/Core/SplashScreen/SplashScreenPageBase.h"
#include "TovrinLib/Toolkit/SplashScreen/SplashScreenPage.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "toolkit/Panel.h"
#include "toolkit/Root.h"

namespace {

using namespace std::chrono_literals;

// Frames of one fixed step, so the show-time timer and the frames count alike.
class SplashScreenTest : public ::testing::Test {
 protected:
  static constexpr double kStep = engine::Time::kFixedStep;

  void SetUp() override {
    root = &toolkit::Root::Create(scene);
    panel = &object.AddComponent<toolkit::Panel>();
    splash = &object.AddComponent<tovrin::SplashScreenPage>();
    splash->StartHideEvent.Add([this] { startedAt = Now(); });
    splash->FinishHideEvent.Add([this] { finishedAt = Now(); });
    splash->AnimationTick.Add([this](float value) { values.push_back(value); });
  }

  double Now() const { return scene.Time().Now(); }

  void RunFor(double seconds) {
    // Adding 0.5 rounds to the nearest frame; plain truncation could lose one when the quotient
    // falls just below a whole number.
    const int frames = static_cast<int>(seconds / kStep + 0.5);
    for (int i = 0; i < frames; ++i) scene.Step(kStep);
  }

  engine::Scene scene{1};
  toolkit::Root* root = nullptr;
  // Initialized from the scene, so it has to be declared after it.
  engine::SceneObject& object = scene.CreateObject("Splash", nullptr);
  toolkit::Panel* panel = nullptr;
  tovrin::SplashScreenPage* splash = nullptr;
  double startedAt = -1.0;
  double finishedAt = -1.0;
  std::vector<float> values;
};

TEST_F(SplashScreenTest, ShowsForItsTimeThenFadesTheSplashOutAndRemovesIt) {
  // The splash removes its own object, so the test asks this reference and must not touch the
  // object afterwards.
  engine::Ref<engine::SceneObject> alive(object);
  splash->StartHide();
  RunFor(3.4);
  EXPECT_LT(startedAt, 0.0);
  EXPECT_FLOAT_EQ(panel->Alpha(), 1.0f);
  RunFor(0.2);
  // 3.5 s, rounded up to the timer's fixed step.
  EXPECT_NEAR(startedAt, 3.52, 0.03);

  // Now at 3.75 s, about 0.23 s into a fade of 0.3 s, so the panel is partly transparent.
  RunFor(0.15);
  EXPECT_GT(panel->Alpha(), 0.0f);
  EXPECT_LT(panel->Alpha(), 0.8f);
  RunFor(0.25);
  EXPECT_NEAR(finishedAt - startedAt, 0.3, 0.05);
  EXPECT_FALSE(alive);

  ASSERT_FALSE(values.empty());
  EXPECT_FLOAT_EQ(values.back(), 0.0f);
  for (std::size_t i = 1; i < values.size(); ++i) EXPECT_LE(values[i], values[i - 1]);
}

TEST_F(SplashScreenTest, AShowTimeGivenToStartHideReplacesTheDefault) {
  splash->StartHide(1000ms);
  EXPECT_FLOAT_EQ(splash->TimeToShowSeconds, 1.0f);
  RunFor(1.1);
  EXPECT_NEAR(startedAt, 1.02, 0.03);
}

TEST_F(SplashScreenTest, StartingAgainRestartsTheCountInsteadOfRunningTwoCounts) {
  int starts = 0;
  splash->StartHideEvent.Add([&] { ++starts; });
  splash->StartHide(1000ms);
  RunFor(0.5);
  splash->StartHide(1000ms);
  // At 1.2 s the first count would have ended, but the second is due at 1.5 s. The next run
  // reaches 1.6 s.
  RunFor(0.7);
  EXPECT_EQ(starts, 0);
  RunFor(0.4);
  EXPECT_EQ(starts, 1);
  RunFor(2.0);
  EXPECT_EQ(starts, 1);
}

TEST_F(SplashScreenTest, ASplashDestroyedOnAnObjectThatStaysIsNotCalledByItsTimerOrItsFade) {
  // Its show-time timer and its fade live on its object and go on without it.
  for (const double destroyedAfter : {1.0, 3.6}) {
    // The page is destroyed once at 1.0 s, during the show time, and once at 3.6 s, shortly after
    // the fade began at about 3.52 s.
    engine::Scene local{1};
    toolkit::Root::Create(local);
    engine::SceneObject& object = local.CreateObject("Splash", nullptr);
    object.AddComponent<toolkit::Panel>();
    auto& page = object.AddComponent<tovrin::SplashScreenPage>();
    engine::Ref<engine::SceneObject> alive(object);
    page.StartHide();
    for (int i = 0; i < static_cast<int>(destroyedAfter / kStep + 0.5); ++i) local.Step(kStep);
    local.Destroy(page);
    for (int i = 0; i < static_cast<int>(4.0 / kStep); ++i) local.Step(kStep);
    ASSERT_TRUE(alive) << destroyedAfter;  // nothing is left to remove it
    EXPECT_EQ(alive->GetComponent<tovrin::SplashScreenPage>(), nullptr);
    // A fade begun before runs out and goes.
    EXPECT_EQ(alive->GetComponent<tovrin::Storyboard>(), nullptr) << destroyedAfter;
  }
}

}  // namespace
