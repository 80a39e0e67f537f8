/*
 * Checks that the mouse and the clock bird trigger their sounds at the right moment through the
 * media player held in the global registry. A simulated device records the starts, and the tests
 * compare them with the scene's clock at the moment of the call. The loader must be registered
 * before the player is built, and the player before a mouse or bird asks for a sound.
 */
#include <gtest/gtest.h>

#include <vector>

#include "TovrinLib/Core/Application/EntryPointBase.h"
#include "engine/Scene.h"
#include "engine/headless/SimulatedAudioDevice.h"
#include "hickory/MediaPlayer.h"
#include "hickory/Mouse.h"
#include "hickory/Pages/ClockModels/ClockBird.h"
#include "tests/support/FakeClipLoader.h"

namespace {

constexpr double kFrame = 0.01;
constexpr double kTolerance = 1e-3;

// The sounds the mouse and the bird ask the registry's media player for.
class MouseSoundTest : public ::testing::Test {
 protected:
  MouseSoundTest() : loader(scene), root(Prepare()), player(root, "Sounds/") {
    tovrin::EntryPointBase::MediaPlayer = &player;
  }
  // Both entries point at members of this fixture and are cleared so that a later test does not
  // find dead objects.
  ~MouseSoundTest() override {
    tovrin::EntryPointBase::MediaPlayer = nullptr;
    tovrin::EntryPointBase::ResourcesLoader = nullptr;
  }

  engine::SceneObject& Prepare() {
    device.Install(scene);
    loader.AddClip("Sounds/BackgroundMusic", 40.0);
    loader.AddClip("Sounds/SoundsEffects/mouse eating chewing the cheese", 3.0);
    loader.AddClip("Sounds/SoundsEffects/Act.1&2 cuckoo", 1.2);
    loader.AddClip("Sounds/VoiceOvers/intro", 2.0);
    tovrin::EntryPointBase::ResourcesLoader = &loader;
    return scene.CreateObject("Application");
  }

  void Run(double seconds) {
    const int frames = static_cast<int>(seconds / kFrame + 0.5);
    for (int i = 0; i < frames; ++i) scene.Step(kFrame);
  }

  // The order matters: the player is built last because it needs the scene, the registered loader
  // and root.
  engine::Scene scene{1};
  engine::headless::SimulatedAudioDevice device;
  testing_support::FakeClipLoader loader;
  engine::SceneObject& root;
  hickory::MediaPlayer player;
};

TEST_F(MouseSoundTest, EatingSilencesTheRoomAndChewsFromFourHundredMillisecondsOn) {
  hickory::Mouse& mouse = scene.CreateObject("Mouse").AddComponent<hickory::Mouse>();
  player.PlaySound("VoiceOvers/intro");
  // The intro lasts 2 s, so it is still sounding when the mouse begins to eat.
  Run(0.5);
  const double start = scene.Time().Now();
  mouse.EatAnimation(1);
  Run(1.0);
  const std::vector<double> chews = device.StartsOf("Sounds/SoundsEffects/mouse eating chewing the cheese");
  ASSERT_EQ(chews.size(), 1u);
  // Two frames of tolerance around the 0.4 s delay.
  EXPECT_NEAR(chews[0] - start, 0.4, 0.02);
  // Only 1.5 s of the 2 s intro have passed, so it cannot have ended by itself; eating must have
  // stopped it.
  EXPECT_FALSE(player.NameSoundMap.at("VoiceOvers/intro")->IsPlaying());
}

TEST_F(MouseSoundTest, TheBirdComesOutWithTheCuckooCall) {
  hickory::ClockBird& bird = scene.CreateObject("Bird").AddComponent<hickory::ClockBird>();
  const double start = scene.Time().Now();
  bird.ShowOutAnimation();
  Run(0.1);
  const std::vector<double> calls = device.StartsOf("Sounds/SoundsEffects/Act.1&2 cuckoo");
  ASSERT_EQ(calls.size(), 1u);
  // The call may start up to one frame after the animation is asked for.
  EXPECT_NEAR(calls[0] - start, 0.0, kTolerance + kFrame);
}

}  // namespace
