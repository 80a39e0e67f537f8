/*
 * Plays sources through the SDL audio device and checks what they report about themselves:
 * playing, scheduled or stopped. Each test opens its own device and installs it in its own scene
 * before adding sources. Delayed starts are moved on by the seconds handed to scene.Step, so no
 * test has to wait for a clip to run.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/sdl/SdlAudioDevice.h"

namespace {

// Runs against SDL's dummy driver: the mixer mixes, nothing is heard.
class AudioSdlDeviceTest : public ::testing::Test {
 protected:
  // The last argument 0 leaves a driver already named in the environment in place.
  static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 0); }
};

TEST_F(AudioSdlDeviceTest, PlaysSchedulesOnTheFrameAndStops) {
  engine::Scene scene;
  std::unique_ptr<engine::AudioDevice> device = engine::sdl::SdlAudioDevice::Open();
  ASSERT_TRUE(device);
  device->Install(scene);

  auto& source = scene.CreateObject("Speaker").AddComponent<engine::AudioSource>();
  source.SetClip(engine::AudioClip::Silence("long", 5.0));
  source.Play();
  EXPECT_TRUE(source.IsPlaying());
  source.Stop();
  EXPECT_FALSE(source.IsPlaying());

  source.PlayDelayed(0.05);
  EXPECT_TRUE(source.IsScheduled());
  scene.Step(0.02);
  EXPECT_FALSE(source.IsPlaying());
  // 0.02 + 0.04 = 0.06 passes the 0.05 delay, so this step turns the schedule into a playing
  // sound.
  scene.Step(0.04);
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_FALSE(source.IsScheduled());

  source.PlayDelayed(0.05);
  source.Stop();
  scene.Step(0.1);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_FALSE(source.IsScheduled());
}

TEST_F(AudioSdlDeviceTest, ManySourcesGetChannelsOfTheirOwn) {
  engine::Scene scene;
  std::unique_ptr<engine::AudioDevice> device = engine::sdl::SdlAudioDevice::Open();
  device->Install(scene);
  auto clip = engine::AudioClip::Silence("long", 5.0);
  std::vector<engine::AudioSource*> sources;
  // The clip lasts five seconds, so a source found silent after the loop lost its channel to a
  // later one.
  for (int i = 0; i < 40; ++i) {
    auto& source = scene.CreateObject("Speaker").AddComponent<engine::AudioSource>();
    source.SetClip(clip);
    source.Play();
    sources.push_back(&source);
  }
  for (engine::AudioSource* source : sources) EXPECT_TRUE(source->IsPlaying());
}

}  // namespace
