#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "TovrinLib/Core/Animations/Storyboard.h"
#include "TovrinLib/Core/Media/MediaPlayerBase.h"
#include "engine/Random.h"
#include "engine/Ref.h"
#include "hickory/ClockState.h"

namespace hickory {

// The game's media player: background music with volume fades, spoken
// questions composed from recorded words, praise and try-again, and the
// sound of a turning hand.
class MediaPlayer : public tovrin::MediaPlayerBase {
 public:
  static constexpr std::string_view QuestionsFolder = "questions/";
  static constexpr std::string_view BackroundMusicFullFileName = "Sounds/BackgroundMusic";

  static constexpr float kLoudMusicVolume = 0.6f;
  static constexpr float kQuietMusicVolume = 0.07f;
  static constexpr engine::Duration kMusicFadeDuration{1500};

  MediaPlayer(engine::SceneObject& root, std::string sounds);

  // One opening phrase (when there are any) and one way of saying the time,
  // every clip in "questions/".
  std::vector<std::string> GetHoursSoundline(const ClockState& question, const std::vector<std::string>& introSounds);
  std::vector<std::string> GetHalfHoursSoundline(const ClockState& question,
                                                 const std::vector<std::string>& introSounds);
  std::vector<std::string> GetQuarterHoursSoundline(const ClockState& question,
                                                    const std::vector<std::string>& introSounds);
  std::vector<std::string> GetFiveMinsSoundline(const ClockState& question,
                                                const std::vector<std::string>& introSounds);

  // Speaks the clips 0.7 s from now, without gaps, with 0.5 s after the
  // first; answers the time until the last has been said.
  engine::Duration QuestionSoundLine(const std::vector<std::string>& sounds);
  // Speaks a task's time with no opening phrase; cheeseKind is 1 to 4.
  engine::Duration SoundTime(const ClockState& task, int cheeseKind);

  // A random praise or try-again clip, stopping every other sound; answers
  // its length.
  engine::Duration PlayCorrectSound();
  engine::Duration PlayIncorrectSound();

  // Plays the hand's clip unless it is playing already, so one instance runs
  // while the hand turns.
  void RotateClockHand(const std::string& name);

  void PlayBackgroundMusic();
  void StopBackgroundMusic();
  void MakeBackgroundMusicLoud() { TuneBackroundVolumeTo(kLoudMusicVolume); }
  void MakeBackgroundMusicQuiet() { TuneBackroundVolumeTo(kQuietMusicVolume); }

  // The music's own source; not in NameSoundMap, so stopping all sounds,
  // muting and sound lines leave it alone.
  engine::AudioSource* BackgroundMusic() const { return _backgroundMusic.Get(); }
  tovrin::Storyboard* BackgroundVolumeTuner() const { return _backgroundVolumeTuner.Get(); }

 private:
  static constexpr float kQuestionStartDelay = 0.7f;
  static constexpr float kPauseAfterFirstClip = 0.5f;
  static constexpr float kVolumeCloseEnough = 0.01f;

  void SetBackgroundMusic(std::string_view path);
  void TuneBackroundVolumeTo(float targetValue) { TuneBackroundVolumeTo(targetValue, kMusicFadeDuration); }
  void TuneBackroundVolumeTo(float targetValue, engine::Duration duration);

  engine::Ref<engine::AudioSource> _backgroundMusic;
  engine::Ref<tovrin::Storyboard> _backgroundVolumeTuner;
  float _backgroundVolumeTarget = 0.0f;
};

}  // namespace hickory
