/*
 * Drives AudioSource against a simulated device that keeps a record of each sound: clip, start,
 * stop and volume. The fixture installs the device in a scene and adds one source with a
 * one-second clip; tests then give orders to the source, let time pass in fixed steps with Run,
 * and compare the source's own answers with the device's records. Tests outside the fixture cover
 * a scene without a device and both orders in which scene and device can be destroyed.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/headless/SimulatedAudioDevice.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;
using engine::headless::SimulatedAudioDevice;

constexpr double kFrame = 0.01;
// Times are sums of many 0.01 steps, so they are compared with room for rounding.
constexpr double kTolerance = 1e-6;

class AudioSourceTest : public ::testing::Test {
 protected:
  // The device goes in before the source exists, and the clip is set here so that a test can call
  // Play at once.
  AudioSourceTest() {
    device.Install(scene);
    source = &scene.CreateObject("Speaker").AddComponent<AudioSource>();
    source->SetClip(AudioClip::Silence("A", 1.0, 1000));
  }

  // Adding 0.5 before the cast rounds to the nearest frame: 0.99 / 0.01 may come out just under
  // 99, and plain truncation would then run only 98 steps.
  void Run(double seconds) {
    const int frames = static_cast<int>(seconds / kFrame + 0.5);
    for (int i = 0; i < frames; ++i) scene.Step(kFrame);
  }

  double Now() const { return scene.Time().UnscaledNow(); }

  // Members are destroyed in reverse order, so the device goes before the scene;
  // AudioDeviceLifetimeTest covers the opposite order.
  engine::Scene scene;
  SimulatedAudioDevice device;
  AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, PlaysForTheClipsLengthAndRecordsWhen) {
  Run(0.5);
  source->Play();
  EXPECT_TRUE(source->IsPlaying());
  Run(0.99);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_NEAR(source->Time(), 0.99, kTolerance);
  // 0.99 + 0.02 = 1.01 seconds, just past the one-second clip.
  Run(0.02);
  EXPECT_FALSE(source->IsPlaying());

  const auto played = device.Played();
  ASSERT_EQ(played.size(), 1u);
  EXPECT_EQ(played[0].clip, "A");
  EXPECT_NEAR(played[0].start, 0.5, kTolerance);
  EXPECT_NEAR(played[0].End(), 1.5, kTolerance);
}

TEST_F(AudioSourceTest, PlayAgainStartsOverAndStopEndsAtOnce) {
  source->Play();
  Run(0.4);
  // A second Play cuts the running sound off and opens a new record, so both the first stop and
  // the second start are expected at 0.4.
  source->Play();
  EXPECT_NEAR(source->Time(), 0.0, kTolerance);
  Run(0.3);
  source->Stop();
  EXPECT_FALSE(source->IsPlaying());

  const auto played = device.Played();
  ASSERT_EQ(played.size(), 2u);
  EXPECT_NEAR(*played[0].stoppedAt, 0.4, kTolerance);
  EXPECT_NEAR(played[1].start, 0.4, kTolerance);
  EXPECT_NEAR(*played[1].stoppedAt, 0.7, kTolerance);
}

TEST_F(AudioSourceTest, DelayedStartWaitsReplacesAndCanBeCancelled) {
  source->PlayDelayed(0.5);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_TRUE(source->IsScheduled());
  Run(0.2);
  // A new schedule replaces the first: only one start, at 0.2 + 0.6.
  source->PlayDelayed(0.6);
  // Now at 0.7: the first schedule would have started the clip at 0.5, so silence here shows that
  // it was dropped.
  Run(0.5);
  EXPECT_FALSE(source->IsPlaying());
  Run(0.2);
  EXPECT_TRUE(source->IsPlaying());
  ASSERT_EQ(device.Played().size(), 1u);
  EXPECT_NEAR(device.Played()[0].start, 0.8, kTolerance);

  // Stop before the start: nothing is heard.
  source->Stop();
  source->PlayDelayed(0.3);
  Run(0.1);
  source->Stop();
  Run(1.0);
  EXPECT_EQ(device.Played().size(), 1u);
  EXPECT_FALSE(source->IsScheduled());
}

TEST_F(AudioSourceTest, LoopKeepsPlayingUntilLetGo) {
  source->SetLoop(true);
  source->Play();
  // Two and a half passes of a one-second clip leave the position at 0.5, because Time counts
  // within the current pass.
  Run(2.5);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_NEAR(source->Time(), 0.5, 1e-3);
  // Ending the loop does not cut the sound: the current pass plays on from 0.5, is still heard at
  // 0.99 and is over at 1.01.
  source->SetLoop(false);
  Run(0.49);
  EXPECT_TRUE(source->IsPlaying());
  Run(0.02);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, TimeScaleDoesNotSlowSound) {
  // Scaled time stands still from here on, so the delayed start can only come from unscaled time.
  scene.Time().SetTimeScale(0.0);
  source->PlayDelayed(0.3);
  Run(0.31);
  EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioSourceTest, SetTimeChoosesWhereTheNextPlayBegins) {
  source->SetTime(0.75);
  source->Play();
  Run(0.2);
  EXPECT_NEAR(source->Time(), 0.95, kTolerance);
  // 0.75 + 0.2 + 0.06 = 1.01, past the end of the clip. The Play that follows starts at 0, so a
  // chosen time serves one Play only.
  Run(0.06);
  EXPECT_FALSE(source->IsPlaying());
  source->Play();
  EXPECT_NEAR(source->Time(), 0.0, kTolerance);
}

TEST_F(AudioSourceTest, VolumeIsClampedAndReachesThePlayingSound) {
  source->Play();
  source->SetVolume(0.25f);
  EXPECT_FLOAT_EQ(device.Records().back().volume, 0.25f);
  source->SetVolume(7.0f);
  EXPECT_FLOAT_EQ(source->Volume(), 1.0f);
  source->SetVolume(-1.0f);
  EXPECT_FLOAT_EQ(source->Volume(), 0.0f);
}

TEST_F(AudioSourceTest, DeactivatingOrDestroyingStopsTheSound) {
  source->Play();
  Run(0.1);
  source->Object().SetActive(false);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_NEAR(*device.Played()[0].stoppedAt, 0.1, kTolerance);

  source->Object().SetActive(true);
  source->PlayDelayed(0.2);
  // The start is still pending when the object is destroyed; the count staying at 1 shows that it
  // never reaches the device.
  scene.Destroy(source->Object());
  Run(1.0);
  EXPECT_EQ(device.Played().size(), 1u);
}

TEST_F(AudioSourceTest, EachSourceHasItsOwnChannel) {
  auto& other = scene.CreateObject("Other").AddComponent<AudioSource>();
  other.SetClip(AudioClip::Silence("B", 0.5, 1000));
  source->Play();
  other.Play();
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_TRUE(other.IsPlaying());
  EXPECT_EQ(device.PlayingNow().size(), 2u);
}

TEST(AudioSourceWithoutDeviceTest, IsSilentAndSaysNothingPlays) {
  engine::Scene scene;
  auto& source = scene.CreateObject("Speaker").AddComponent<AudioSource>();
  source.SetClip(AudioClip::Silence("A", 1.0));
  // With no device installed both calls must be harmless, and the source must not claim to play.
  source.Play();
  source.PlayDelayed(0.1);
  scene.Step(0.5);
  EXPECT_FALSE(source.IsPlaying());
  source.Stop();
}

TEST(AudioSourceWithoutDeviceTest, ADeviceThatGoesAwayLeavesSourcesSilent) {
  engine::Scene scene;
  auto device = std::make_unique<SimulatedAudioDevice>();
  device->Install(scene);
  auto& source = scene.CreateObject("Speaker").AddComponent<AudioSource>();
  source.SetClip(AudioClip::Silence("A", 1.0));
  source.Play();
  // The device is destroyed in the middle of a sound while the scene lives on, so the source may
  // not keep using it.
  device.reset();
  EXPECT_FALSE(source.IsPlaying());
  source.Play();
  scene.Step(0.1);
}

}  // namespace

namespace {

TEST(AudioDeviceLifetimeTest, TheSceneMayGoBeforeTheDevice) {
  SimulatedAudioDevice device;
  {
    // The inner block destroys the scene first, with a sound still running. The device must then
    // report silence, and Uninstall must cope with a scene that no longer exists.
    engine::Scene scene;
    device.Install(scene);
    auto& source = scene.CreateObject("Speaker").AddComponent<AudioSource>();
    source.SetClip(AudioClip::Silence("A", 1.0));
    source.Play();
    scene.Step(0.1);
  }
  EXPECT_FALSE(device.IsPlaying(0));
  device.Uninstall();
}

}  // namespace
