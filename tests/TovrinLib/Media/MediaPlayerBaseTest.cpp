/*
 * Drives a MediaPlayerBase through simulated time and checks when clips start, stop and are
 * loaded. The player puts "Sounds/" before a name and gets the clip from the fake loader, while
 * the simulated device records the starts that Starts reads back. Time passes only in Scene::Step,
 * so a test first plays or schedules and then calls Run. NameSoundMap holds one source per name,
 * shared by single plays, deferred plays and lines, which is why a second use of a name affects
 * the first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TovrinLib/Core/Application/EntryPointBase.h"
#include "TovrinLib/Core/Media/MediaPlayerBase.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/headless/SimulatedAudioDevice.h"
#include "tests/support/FakeClipLoader.h"

namespace {

using engine::Duration;
using engine::headless::SimulatedAudioDevice;
using tovrin::EntryPointBase;

constexpr double kFrame = 0.01;
// A hundredth of a frame, so a start that is one frame off fails.
constexpr double kTolerance = 1e-4;

class TestPlayer : public tovrin::MediaPlayerBase {
 public:
  explicit TestPlayer(engine::SceneObject& root) : MediaPlayerBase(root, "Sounds/") {}
};

class MediaPlayerBaseTest : public ::testing::Test {
 protected:
  // The player already exists when the body installs the device and sets the loader, so both are
  // there for the tests but not for the player's constructor.
  MediaPlayerBaseTest() : loader(scene), root(scene.CreateObject("Application")), player(root) {
    device.Install(scene);
    EntryPointBase::ResourcesLoader = &loader;
    loader.AddClip("Sounds/A", 1.0);
    loader.AddClip("Sounds/B", 2.0);
    loader.AddClip("Sounds/C", 0.5);
  }
  // The pointer is static and outlives the fixture; left set, it would point at a destroyed
  // loader.
  ~MediaPlayerBaseTest() override { EntryPointBase::ResourcesLoader = nullptr; }

  void Run(double seconds) {
    // Adding 0.5 rounds to the nearest frame. A quotient that comes out as 59.999 gives 60 frames,
    // where the bare cast would give 59.
    const int frames = static_cast<int>(seconds / kFrame + 0.5);
    for (int i = 0; i < frames; ++i) scene.Step(kFrame);
  }
  bool Playing(const std::string& name) {
    const auto it = player.NameSoundMap.find(name);
    // A name can be in the map while its source is gone, so the reference is tested before it is
    // used.
    return it != player.NameSoundMap.end() && it->second && it->second->IsPlaying();
  }
  std::vector<double> Starts(const std::string& name) const { return device.StartsOf("Sounds/" + name); }

  // The player is declared last and so is destroyed first, before the root, loader and scene it
  // works with.
  engine::Scene scene;
  SimulatedAudioDevice device;
  testing_support::FakeClipLoader loader;
  engine::SceneObject& root;
  TestPlayer player;
};

TEST_F(MediaPlayerBaseTest, PlaySoundStopsTheOthersUnlessToldNotTo) {
  player.PlaySound("A");
  player.PlaySound("B", false);
  EXPECT_TRUE(Playing("A"));
  EXPECT_TRUE(Playing("B"));
  player.DeferredSoundPlay("C", 500, false);

  player.PlaySound("A");
  EXPECT_TRUE(Playing("A"));
  EXPECT_FALSE(Playing("B"));
  // C was due at 0.5 s, so 0.6 s would have shown its start.
  Run(0.6);
  EXPECT_TRUE(Starts("C").empty()) << "a scheduled clip is stopped too";
}

TEST_F(MediaPlayerBaseTest, PlayingAPlayingClipStartsItOver) {
  player.PlaySound("A");
  Run(0.5);
  player.PlaySound("A", false);
  // This ends at 1.3 s. A lasts 1.0 s, so the first start would have run out; the second lasts
  // until 1.5 s.
  Run(0.8);
  EXPECT_TRUE(Playing("A"));
  ASSERT_EQ(Starts("A").size(), 2u);
  EXPECT_NEAR(Starts("A")[1], 0.5, kTolerance);
}

TEST_F(MediaPlayerBaseTest, ALoopedEffectKeepsPlayingAndTheNextPlayClearsTheLoop) {
  player.PlaySound("C", false, true);
  // C lasts 0.5 s, so still playing after 1.7 s means it has begun again three times.
  Run(1.7);
  EXPECT_TRUE(Playing("C"));
  player.PlaySound("C", false);
  Run(0.6);
  EXPECT_FALSE(Playing("C"));
}

TEST_F(MediaPlayerBaseTest, SoundLinesStartEachClipAfterTheOnesBeforeAndTheGap) {
  struct Case {
    Duration start;
    Duration gap;
    std::vector<std::string> clips;
    std::vector<double> starts;
  };
  // A start is the first delay plus the lengths and gaps before it: 1.0 + 1.0 + 0.2 = 2.2 in the
  // second row. In the third, C would start at 0.1, A at 0.6 and C again at 1.6, and just the last
  // C is listed.
  const std::vector<Case> cases{
      {Duration(0), Duration(500), {"A", "B"}, {0.0, 1.5}},
      {Duration(1000), Duration(200), {"A", "B"}, {1.0, 2.2}},
      // One source per name: the second schedule of C replaces the first.
      {Duration(100), Duration(0), {"C", "A", "C"}, {1.6}},
  };
  for (const Case& c : cases) {
    device.ClearRecords();
    player.PlaySoundsLine(c.start, c.gap, c.clips);
    Run(4.0);
    const auto played = device.Played();
    std::vector<double> starts;
    for (const auto& record : played) {
      if (record.path == "Sounds/" + c.clips.back()) starts.push_back(record.start);
    }
    ASSERT_FALSE(starts.empty());
    // Scene time runs on from row to row, so starts are measured from the moment the line was
    // requested.
    EXPECT_NEAR(starts.back() - played.front().requestedAt, c.starts.back(), kTolerance);
    if (c.clips.size() == 2) {
      ASSERT_EQ(played.size(), 2u);
      EXPECT_NEAR(played[0].start - played[0].requestedAt, c.starts[0], kTolerance);
    } else {
      EXPECT_EQ(played.size(), 2u) << "C once, A once";
    }
  }
}

TEST_F(MediaPlayerBaseTest, TheDefaultGapIsOffsetTime) {
  player.PlaySoundsLine({"A", "C"});
  Run(2.0);
  // A takes 1.0 s of the 1.5, which leaves 500 ms for the default start delay and gap together.
  EXPECT_NEAR(Starts("C").at(0), 1.5, kTolerance);
}

TEST_F(MediaPlayerBaseTest, StoppingALineStopsItsClipsAndForgetsIt) {
  const auto line = player.PlaySoundsLine({"A", "B"});
  Run(0.2);
  player.StopSoundsLine(line);
  EXPECT_FALSE(Playing("A"));
  EXPECT_TRUE(player.SoundLines().empty());
  // B was due after A's 1.0 s and the gap, well within these 3 s.
  Run(3.0);
  EXPECT_TRUE(Starts("B").empty());
}

TEST_F(MediaPlayerBaseTest, StopAllSoundsForgetsLinesSoALaterStopOfOneDoesNothing) {
  const auto line = player.PlaySoundsLine({"A"});
  player.StopAllSounds();
  EXPECT_TRUE(player.SoundLines().empty());
  player.PlaySound("A", false);
  // The old line and the new play share A's source, so a handle that still counted would silence
  // the new play.
  player.StopSoundsLine(line);
  EXPECT_TRUE(Playing("A"));
}

TEST_F(MediaPlayerBaseTest, WhileMutedNothingStartsButLengthsAreKnown) {
  player.PlaySound("B");
  player.SetIsMuted(true);
  EXPECT_FALSE(Playing("B")) << "muting stops what plays";
  player.PlaySound("A");
  player.DeferredSoundPlay("C", 100);
  player.PlaySoundsLine({"A", "C"});
  Run(3.0);
  // The one record is B, which started before muting; the three requests made while muted leave
  // none, even after their times have passed.
  EXPECT_EQ(device.Played().size(), 1u);
  EXPECT_EQ(player.GetSoundDuration("B"), Duration(2000));

  player.SetIsMuted(false);
  player.PlaySound("A");
  EXPECT_TRUE(Playing("A"));
}

TEST_F(MediaPlayerBaseTest, DurationsAreRoundedToTheMillisecond) {
  loader.AddClip("Sounds/Odd", 1.2346);
  // 1234.6 ms rounds up to 1235; cutting off the fraction would give 1234.
  EXPECT_EQ(player.GetSoundDuration("Odd"), Duration(1235));
  // The call above has already put "Odd" into the map; operator[] on an absent name would insert
  // an empty reference.
  EXPECT_EQ(player.GetSoundDuration(player.NameSoundMap["Odd"].Get()), Duration(1235));
}

TEST_F(MediaPlayerBaseTest, DeferredPlayStartsLaterAndStopsTheOthersByDefault) {
  player.PlaySound("B");
  player.DeferredSoundPlay("A", 400);
  // The others stop when the play is scheduled, not 400 ms later when A starts.
  EXPECT_FALSE(Playing("B"));
  // One frame short of the 0.4 s; the next two frames pass it.
  Run(0.39);
  EXPECT_FALSE(Playing("A"));
  Run(0.02);
  EXPECT_TRUE(Playing("A"));
  EXPECT_NEAR(Starts("A").at(0), 0.4, kTolerance);
}

TEST_F(MediaPlayerBaseTest, AMissingClipPlaysNothingAndCountsAsZeroWithAnErrorNamingIt) {
  engine::LogCapture log;
  player.PlaySound("Missing");
  EXPECT_TRUE(player.NameSoundMap.contains("Missing"));
  EXPECT_EQ(player.GetSoundDuration("Missing"), Duration(0));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Sounds/Missing"));

  log.Clear();
  player.PlaySoundsLine(Duration(0), Duration(100), {"A", "Missing", "C"});
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Sounds/Missing"));
  Run(2.0);
  // 1.0 for A, 0.1 gap, 0 for the missing clip, 0.1 gap: 1.2 s. The missing clip still costs its
  // gap.
  EXPECT_NEAR(Starts("C").at(0), 1.2, kTolerance) << "A, then no time for the missing clip, two gaps";
}

TEST_F(MediaPlayerBaseTest, LoadingANameAgainReplacesAndDestroysItsOldSource) {
  player.LoadSound("Late");
  // This reference does not keep the source alive: it turns false once the source is destroyed,
  // which is checked below.
  const engine::Ref<engine::AudioSource> first = player.NameSoundMap["Late"];
  ASSERT_TRUE(first);
  EXPECT_FALSE(first->Clip());

  loader.AddClip("Sounds/Late", 0.3);
  player.PlaySound("Late", false);  // in the map, but without a clip: plays nothing
  EXPECT_FALSE(Playing("Late"));
  engine::AudioSource* second = player.LoadSound("Late");
  ASSERT_TRUE(second && second->Clip());
  // The replaced source goes away during a step, so the checks on its removal have to follow one.
  scene.Step(kFrame);
  EXPECT_FALSE(first) << "the replaced source is destroyed";
  EXPECT_EQ(root.GetComponents<engine::AudioSource>().size(), 1u);
  EXPECT_EQ(player.LoadSound("Late"), second) << "a source with its clip is kept";
}

TEST_F(MediaPlayerBaseTest, ClearDestroysEverySource) {
  player.PlaySound("A");
  player.PlaySoundsLine({"B"});
  player.Clear();
  EXPECT_TRUE(player.NameSoundMap.empty());
  EXPECT_TRUE(player.SoundLines().empty());
  // The map and the lines are empty at once, but the sources are checked on the root only after a
  // step has carried out their destruction.
  scene.Step(kFrame);
  EXPECT_TRUE(root.GetComponents<engine::AudioSource>().empty());
}

TEST_F(MediaPlayerBaseTest, ClipsAreLoadedOnceBelowTheSoundFolder) {
  player.PlaySound("A");
  player.PlaySound("A");
  player.GetSoundDuration("A");
  // Three uses make one request, because later ones find the source in the map.
  EXPECT_EQ(loader.Requests(), std::vector<std::string>{"Sounds/A"});
}

}  // namespace
