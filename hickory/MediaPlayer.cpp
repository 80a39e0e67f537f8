/*
 * Turns game events into sound: a time to be spoken becomes a list of clip names, which is then
 * scheduled clip by clip, and the caller gets back how long to wait. Praise and try-again clips
 * are drawn at random by number. The background music has an audio source of its own, created
 * during construction, and its volume is moved by one storyboard at a time. The player remembers
 * that storyboard and its target, so that a new fade can replace the old one.
 */
#include "hickory/MediaPlayer.h"

#include <cmath>
#include <memory>

#include "TovrinLib/Core/Animations/DoubleAnimation.h"
#include "TovrinLib/Core/Application/EntryPointBase.h"
#include "TovrinLib/Core/ResourcesHelpers/ResourcesLoader/ResourcesLoaderBase.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "hickory/GameConsts.h"
#include "hickory/QuestionPhrases.h"

namespace hickory {

namespace {

// Kinds outside these bounds are refused by SoundTime, which lets its switch treat the default
// case as kind 4.
constexpr int kFirstKind = 1;
constexpr int kLastKind = 4;

}  // namespace

// The base is constructed first, so Root() can already be used when the music source is added
// here.
MediaPlayer::MediaPlayer(engine::SceneObject& root, std::string sounds) : MediaPlayerBase(root, std::move(sounds)) {
  SetBackgroundMusic(BackroundMusicFullFileName);
}

std::vector<std::string> MediaPlayer::GetHoursSoundline(const ClockState& question,
                                                        const std::vector<std::string>& introSounds) {
  engine::Random random = engine::Random::FromEntropy();
  return QuestionPhrases::Compose(QuestionPhrases::HoursForms(question), introSounds, random);
}

std::vector<std::string> MediaPlayer::GetHalfHoursSoundline(const ClockState& question,
                                                            const std::vector<std::string>& introSounds) {
  engine::Random random = engine::Random::FromEntropy();
  return QuestionPhrases::Compose(QuestionPhrases::HalfHoursForms(question), introSounds, random);
}

std::vector<std::string> MediaPlayer::GetQuarterHoursSoundline(const ClockState& question,
                                                               const std::vector<std::string>& introSounds) {
  engine::Random random = engine::Random::FromEntropy();
  return QuestionPhrases::Compose(QuestionPhrases::QuarterHoursForms(question), introSounds, random);
}

std::vector<std::string> MediaPlayer::GetFiveMinsSoundline(const ClockState& question,
                                                           const std::vector<std::string>& introSounds) {
  engine::Random random = engine::Random::FromEntropy();
  return QuestionPhrases::Compose(QuestionPhrases::FiveMinsForms(question), introSounds, random);
}

// Schedules all clips up front by adding up their start times in seconds. Clips of 1.0, 0.5 and
// 0.8 s start at 0.7, 2.2 and 2.7 s, and the answer is 3.5 s. An empty list plays nothing and
// answers the 0.7 s starting delay.
engine::Duration MediaPlayer::QuestionSoundLine(const std::vector<std::string>& sounds) {
  auto line = std::make_shared<const std::vector<std::string>>(sounds);
  AddSoundLine(line);
  float t = kQuestionStartDelay;
  for (const std::string& name : *line) {
    engine::AudioSource* source = SourceFor(name);
    DeferredSoundPlay(source, t, false);
    // The clip itself is already scheduled, so this only pushes back the ones after it.
    if (name == line->front()) t += kPauseAfterFirstClip;
    t += ClipLength(source, name);
  }
  return engine::SecondsToDuration(t);
}

// Each kind selects a way of wording the time: full hours, half hours, quarters or five-minute
// steps. A kind out of range is logged and answers zero, so a caller that waits for the answer
// goes on at once.
engine::Duration MediaPlayer::SoundTime(const ClockState& task, int cheeseKind) {
  if (cheeseKind < kFirstKind || cheeseKind > kLastKind) {
    engine::Log::Error("MediaPlayer: SoundTime needs a kind of cheese from 1 to 4, not " + std::to_string(cheeseKind));
    return engine::Duration::zero();
  }
  // Without opening phrases the list begins with the time itself, so the pause after the first
  // clip falls inside the spoken time.
  const std::vector<std::string> none;
  std::vector<std::string> sounds;
  switch (cheeseKind) {
    case 1:
      sounds = GetHoursSoundline(task, none);
      break;
    case 2:
      sounds = GetHalfHoursSoundline(task, none);
      break;
    case 3:
      sounds = GetQuarterHoursSoundline(task, none);
      break;
    default:
      sounds = GetFiveMinsSoundline(task, none);
      break;
  }
  return QuestionSoundLine(sounds);
}

engine::Duration MediaPlayer::PlayCorrectSound() {
  engine::Random random = engine::Random::FromEntropy();
  // The upper bound of the draw is exclusive, hence the + 1: with seven clips it is 8 and the
  // numbers run from 1 to 7.
  const std::string name =
      std::string(GameConsts::SoundCorrectFolder) + std::to_string(random.Range(1, GameConsts::CorrectSoundsCount + 1));
  const engine::Duration duration = GetSoundDuration(name);
  PlaySound(name);
  return duration;
}

engine::Duration MediaPlayer::PlayIncorrectSound() {
  engine::Random random = engine::Random::FromEntropy();
  const std::string name = std::string(GameConsts::SoundIncorectFolder) +
                           std::to_string(random.Range(1, GameConsts::IncorrectSoundsCount + 1));
  PlaySound(name);
  return GetSoundDuration(name);
}

void MediaPlayer::RotateClockHand(const std::string& name) {
  // The clip is loaded the first time its hand turns. The lookup is repeated afterwards because
  // loading may leave no usable source, in which case the hand turns silently.
  if (!NameSoundMap.contains(name)) LoadSound(name);
  const auto it = NameSoundMap.find(name);
  if (it != NameSoundMap.end() && it->second && !it->second->IsPlaying()) PlaySound(name, false);
}

void MediaPlayer::SetBackgroundMusic(std::string_view path) {
  engine::SceneObject* root = Root();
  if (!root) return;
  // The source is kept and reused, so setting another path changes the clip instead of adding a
  // second source. Without a root there is no source at all, and playing, stopping and fading the
  // music then do nothing.
  if (!_backgroundMusic) _backgroundMusic = root->AddComponent<engine::AudioSource>();
  tovrin::ResourcesLoaderBase* loader = tovrin::EntryPointBase::ResourcesLoader;
  if (loader) {
    _backgroundMusic->SetClip(loader->Load<engine::AudioClip>(path));
  } else {
    engine::Log::Error("MediaPlayer: no resource loader to load the music '" + std::string(path) + "' with");
  }
  _backgroundMusic->SetLoop(true);
  _backgroundMusic->SetVolume(kLoudMusicVolume);
}

void MediaPlayer::PlayBackgroundMusic() {
  if (_backgroundMusic && !_backgroundMusic->IsPlaying()) _backgroundMusic->Play();
}

void MediaPlayer::StopBackgroundMusic() {
  if (_backgroundMusic) _backgroundMusic->Stop();
}

void MediaPlayer::TuneBackroundVolumeTo(float targetValue, engine::Duration duration) {
  engine::AudioSource* music = _backgroundMusic.Get();
  engine::SceneObject* root = Root();
  if (!music || !root) return;
  // A fade that runs elsewhere must be replaced even when the volume happens
  // to be at the new target right now, or it would carry the music away.
  const bool otherFadeRuns = _backgroundVolumeTuner && _backgroundVolumeTarget != targetValue;
  // With no competing fade, a difference below 0.01 is not worth a storyboard.
  if (!otherFadeRuns && std::fabs(music->Volume() - targetValue) < kVolumeCloseEnough) return;

  auto fade = std::make_shared<tovrin::DoubleAnimation>();
  fade->Duration = duration;
  fade->From = music->Volume();
  fade->To = targetValue;
  // The tick holds a Ref and tests it each time, as the fade may outlast the audio source.
  engine::Ref<engine::AudioSource> target = music;
  fade->Tick.Add([target](float value) {
    if (target) target->SetVolume(value);
  });

  // The old storyboard has to go before the new one begins, or both would set the volume on their
  // ticks.
  if (tovrin::Storyboard* running = _backgroundVolumeTuner.Get()) root->Scene().Destroy(*running);

  auto& storyboard = root->AddComponent<tovrin::Storyboard>();
  _backgroundVolumeTuner = storyboard;
  // Kept for the next call, which compares it with its own target to tell whether a running fade
  // leads elsewhere.
  _backgroundVolumeTarget = targetValue;
  storyboard.Children.push_back(fade);
  storyboard.Begin();
}

}  // namespace hickory
