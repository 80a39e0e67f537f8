/*
 * Checks the media player against a simulated audio device, which records when each clip starts,
 * and a loader whose clips have chosen lengths. Most expected times are sums of those lengths plus
 * the lead and pause of a spoken line. The fixture places the loader in the global registry before
 * building the player and takes it out at the end. The later tests cover the music, which has its
 * own source and a volume that fades over time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "TovrinLib/Core/Application/EntryPointBase.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/headless/SimulatedAudioDevice.h"
#include "hickory/GameConsts.h"
#include "hickory/MediaPlayer.h"
#include "tests/support/FakeClipLoader.h"

namespace {

using engine::Duration;
using engine::headless::SimulatedAudioDevice;
using hickory::MediaPlayer;

constexpr double kFrame = 0.01;
constexpr double kTolerance = 1e-4;

class MediaPlayerTest : public ::testing::Test {
 protected:
  // The loader must be in the registry before the player is made: its
  // constructor loads the music.
  MediaPlayerTest() : loader(scene), root(Prepare()), player(root, "Sounds/") {}
  // The registry holds a plain pointer to a member of this fixture, so it is cleared before that
  // member is destroyed.
  ~MediaPlayerTest() override { tovrin::EntryPointBase::ResourcesLoader = nullptr; }

  // Runs while root is being initialised, which is after the device and the loader exist and
  // before the player is built.
  engine::SceneObject& Prepare() {
    device.Install(scene);
    loader.AddClip("Sounds/BackgroundMusic", 40.0);
    loader.AddClip("Sounds/questions/A", 1.0);
    loader.AddClip("Sounds/questions/B", 0.8);
    loader.AddClip("Sounds/questions/hour_3", 0.6);
    loader.AddClip("Sounds/questions/word_5", 0.4);
    loader.AddClip("Sounds/questions/command_2", 1.1);
    loader.AddClip("Sounds/Other", 3.0);
    // The lengths differ so that a returned duration tells which clip was chosen: Praise4 lasts
    // 1.4 s and Incorrect2 0.7 s.
    for (int n = 1; n <= 7; ++n) loader.AddClip("Sounds/VoiceOvers/Praise" + std::to_string(n), 1.0 + n / 10.0);
    for (int n = 1; n <= 3; ++n) loader.AddClip("Sounds/VoiceOvers/Incorrect" + std::to_string(n), 0.5 + n / 10.0);
    loader.AddClip("Sounds/SoundsEffects/Act.1&2&3&4 clock arrows rotate (looped)", 0.3);
    tovrin::EntryPointBase::ResourcesLoader = &loader;
    return scene.CreateObject("Application");
  }

  void Run(double seconds) {
    // Adding a half rounds to the nearest frame; without it 0.15 / 0.01 could be cut to 14 if it
    // came out just under 15.
    const int frames = static_cast<int>(seconds / kFrame + 0.5);
    for (int i = 0; i < frames; ++i) scene.Step(kFrame);
  }
  // Answers -1 for a clip that never started, which no expected time is near.
  double StartOf(const std::string& path) const {
    const auto starts = device.StartsOf(path);
    return starts.empty() ? -1.0 : starts.front();
  }
  float MusicVolume() const { return player.BackgroundMusic()->Volume(); }

  // Members are initialised in this order whatever the constructor's list says. Moving the player
  // above the loader or root would break the setup.
  engine::Scene scene;
  SimulatedAudioDevice device;
  testing_support::FakeClipLoader loader;
  engine::SceneObject& root;
  MediaPlayer player;
};

TEST_F(MediaPlayerTest, QuestionLinesStartLatePauseAfterTheFirstClipAndHaveNoGaps) {
  // 0.7 before the first clip, 1.0 for A, a pause of 0.5 and 0.8 for B make 3.0 s, with B starting
  // at 2.2.
  EXPECT_EQ(player.QuestionSoundLine({"questions/A", "questions/B"}), Duration(3000));
  Run(3.1);
  EXPECT_NEAR(StartOf("Sounds/questions/A"), 0.7, kTolerance);
  EXPECT_NEAR(StartOf("Sounds/questions/B"), 2.2, kTolerance);
  EXPECT_EQ(player.SoundLines().size(), 1u);

  // The pause counts even when no clip follows: 0.7 + 1.0 + 0.5.
  EXPECT_EQ(player.QuestionSoundLine({"questions/A"}), Duration(2200));
}

TEST_F(MediaPlayerTest, AComposedQuestionIsSpokenWordAfterWord) {
  const std::vector<std::string> line = player.GetHoursSoundline({3, 0}, {"command_2"});
  ASSERT_EQ(line, (std::vector<std::string>{"questions/command_2", "questions/hour_3", "questions/word_5"}));
  const Duration spoken = player.QuestionSoundLine(line);
  // 0.7 + 1.1 + 0.5 + 0.6 + 0.4
  EXPECT_EQ(spoken, Duration(3300));
  Run(3.5);
  const auto played = device.Played();
  ASSERT_EQ(played.size(), 3u);
  EXPECT_EQ(played[0].path, "Sounds/questions/command_2");
  // The second word starts at 0.7 + 1.1 + 0.5 = 2.3, and the third follows directly at 2.3 + 0.6 =
  // 2.9.
  EXPECT_NEAR(played[0].start, 0.7, kTolerance);
  EXPECT_NEAR(played[1].start, 2.3, kTolerance);
  EXPECT_NEAR(played[2].start, 2.9, kTolerance);
  EXPECT_NEAR(played[2].End(), 3.3, kTolerance);
}

TEST_F(MediaPlayerTest, SoundTimeSpeaksTheTimeAloneWithThePauseAfterItsFirstWord) {
  // 0.7 + 0.6 + 0.5 + 0.4 make 2.2 s, and the second word starts at 1.8.
  EXPECT_EQ(player.SoundTime({3, 0}, 1), Duration(2200));
  Run(2.3);
  EXPECT_NEAR(StartOf("Sounds/questions/hour_3"), 0.7, kTolerance);
  EXPECT_NEAR(StartOf("Sounds/questions/word_5"), 1.8, kTolerance);

  engine::LogCapture log;
  // A second argument of 5 is refused: the answer is a zero duration and an error is logged.
  EXPECT_EQ(player.SoundTime({3, 0}, 5), Duration(0));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "SoundTime"));
}

TEST_F(MediaPlayerTest, AMissingWordCountsAsNothingAndIsNamed) {
  engine::LogCapture log;
  // The same 3.0 s as A and B alone, so the unknown word adds neither length nor a further pause.
  EXPECT_EQ(player.QuestionSoundLine({"questions/A", "questions/nope", "questions/B"}), Duration(3000));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Sounds/questions/nope"));
}

TEST_F(MediaPlayerTest, PraiseAndTryAgainPlayOneOfTheirClipsAloneAndAnswerItsLength) {
  // Repeated because the clip may differ from call to call; whichever comes, its own length must
  // be the answer.
  for (int i = 0; i < 30; ++i) {
    // Gives the praise something to silence, so that a single playing clip afterwards proves it
    // plays alone.
    player.PlaySound("Other", false);
    const Duration praise = player.PlayCorrectSound();
    const auto playing = device.PlayingNow();
    ASSERT_EQ(playing.size(), 1u);
    const int n = std::stoi(playing[0].substr(std::string("Praise").size()));
    ASSERT_GE(n, 1);
    ASSERT_LE(n, 7);
    EXPECT_EQ(praise, Duration(1000 + 100 * n));

    player.PlaySound("Other", false);
    const Duration again = player.PlayIncorrectSound();
    ASSERT_EQ(device.PlayingNow().size(), 1u);
    const int m = std::stoi(device.PlayingNow()[0].substr(std::string("Incorrect").size()));
    EXPECT_EQ(again, Duration(500 + 100 * m));
  }
}

TEST_F(MediaPlayerTest, TheHandSoundRunsOnceAtATimeBesideOtherSounds) {
  const std::string hand(hickory::GameConsts::SoundClockArrowsRotate);
  player.PlaySound("Other");
  // 20 frames last 0.2 s, less than the clip's 0.3 s, so the later calls find it still sounding.
  for (int i = 0; i < 20; ++i) {
    player.RotateClockHand(hand);
    scene.Step(kFrame);
  }
  // 0.2 s of moves: one start; the other sound goes on.
  EXPECT_EQ(device.StartsOf("Sounds/" + hand).size(), 1u);
  EXPECT_EQ(device.PlayingNow().size(), 2u);
  // 0.35 s after its start the clip has run out, so the next move may start it again.
  Run(0.15);
  player.RotateClockHand(hand);
  EXPECT_EQ(device.StartsOf("Sounds/" + hand).size(), 2u);
}

TEST_F(MediaPlayerTest, MusicLoopsOnItsOwnSourceUntouchedByStopAllAndMute) {
  ASSERT_TRUE(player.BackgroundMusic());
  EXPECT_TRUE(player.BackgroundMusic()->Loop());
  EXPECT_FLOAT_EQ(MusicVolume(), 0.6f);
  EXPECT_FALSE(player.NameSoundMap.contains("BackgroundMusic"));

  player.PlayBackgroundMusic();
  player.PlayBackgroundMusic();
  EXPECT_EQ(device.StartsOf("Sounds/BackgroundMusic").size(), 1u) << "a playing music is not restarted";
  player.StopAllSounds();
  player.SetIsMuted(true);
  player.PlaySound("Other");
  // Longer than the 40 s clip, so only a looping source can still be playing.
  Run(50.0);
  EXPECT_TRUE(player.BackgroundMusic()->IsPlaying());
  player.StopBackgroundMusic();
  EXPECT_FALSE(player.BackgroundMusic()->IsPlaying());
}

TEST_F(MediaPlayerTest, FadesMoveTheVolumeOverOneAndAHalfSeconds) {
  player.PlayBackgroundMusic();
  player.MakeBackgroundMusicQuiet();
  Run(0.75);
  // Half of the 1.5 s has passed, so the volume should be midway between 0.6 and 0.07, about
  // 0.335.
  EXPECT_NEAR(MusicVolume(), (0.6f + 0.07f) / 2.0f, 0.02f);
  Run(0.8);
  EXPECT_NEAR(MusicVolume(), 0.07f, 1e-4);
  EXPECT_FALSE(player.BackgroundVolumeTuner()) << "a completed fade removes itself";

  player.MakeBackgroundMusicQuiet();
  EXPECT_FALSE(player.BackgroundVolumeTuner()) << "already there: nothing to do";
}

TEST_F(MediaPlayerTest, ASecondFadeReplacesTheFirstFromWhereTheVolumeIs) {
  player.MakeBackgroundMusicQuiet();
  Run(0.75);
  // Kept only to be compared; the storyboard behind it may be gone once the second fade begins.
  tovrin::Storyboard* first = player.BackgroundVolumeTuner();
  const float midway = MusicVolume();
  player.MakeBackgroundMusicQuiet();
  EXPECT_NE(player.BackgroundVolumeTuner(), first);
  // By now 1.75 s have passed since the first fade began, so on its schedule the volume would
  // already be at 0.07.
  Run(1.0);
  EXPECT_GT(MusicVolume(), 0.07f + 0.01f) << "the new fade takes its own 1.5 s";
  EXPECT_LT(MusicVolume(), midway);
  Run(0.6);
  EXPECT_NEAR(MusicVolume(), 0.07f, 1e-4);
}

TEST_F(MediaPlayerTest, TurningBackAFadeThatHasJustBegunIsNotSkipped) {
  player.MakeBackgroundMusicQuiet();
  // One frame of an even fade lowers the volume by about 0.0035, so comparing volumes alone would
  // take it for loud already.
  scene.Step(kFrame);
  // The volume is still within 0.01 of loud, but the quiet fade must not win.
  player.MakeBackgroundMusicLoud();
  Run(2.0);
  EXPECT_NEAR(MusicVolume(), 0.6f, 1e-4);
}

}  // namespace
