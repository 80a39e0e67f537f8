#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"

namespace tovrin {

// The library's sound service. It plays short clips by name ("VoiceOvers/
// Praise3", below the sound folder it was made with): each name gets one
// audio source on the root object, loaded through the resource loader on
// first use and kept for the run. It also schedules sound lines, clips played
// one after another with a gap, which is how sentences are spoken from
// recorded words.
class MediaPlayerBase {
 public:
  // A line of clip names as it was started; StopSoundsLine knows it by identity.
  using SoundLine = std::shared_ptr<const std::vector<std::string>>;

  virtual ~MediaPlayerBase() = default;
  MediaPlayerBase(const MediaPlayerBase&) = delete;
  MediaPlayerBase& operator=(const MediaPlayerBase&) = delete;

  // One audio source per clip name; the sources live on the root object.
  std::map<std::string, engine::Ref<engine::AudioSource>> NameSoundMap;
  // The gap between two clips of a sound line.
  engine::Duration OffsetTime{500};

  virtual bool IsMuted() const { return _isMuted; }
  // Muting stops every sound first; while muted nothing starts.
  virtual void SetIsMuted(bool muted);

  // The source of that name, loading its clip if needed. A clip that does not
  // exist leaves a source without a clip, and the next call tries again.
  virtual engine::AudioSource* LoadSound(const std::string& soundFileName);
  virtual engine::AudioSource* LoadSound(const std::shared_ptr<const engine::AudioClip>& audioClip);
  virtual std::shared_ptr<engine::AudioClip> LoadAudioClip(const std::string& path);
  virtual engine::AudioSource* CacheAudioClip(const std::shared_ptr<const engine::AudioClip>& audioClip,
                                              const std::string& soundFileName);
  virtual void TuneAudioSource(engine::AudioSource& audioSource, float volume, bool playOnAwake, bool isLooped,
                               float panLevel);

  virtual void StopSound(const std::string& soundFileName);
  virtual void StopSound(const std::shared_ptr<const engine::AudioClip>& audioClip);

  // Plays from the start; by default every other clip stops first.
  void PlaySound(const std::string& soundFileName) { PlaySound(soundFileName, true, false); }
  void PlaySound(const std::string& soundFileName, bool isStopAllSounds) { PlaySound(soundFileName, isStopAllSounds, false); }
  virtual void PlaySound(const std::string& soundFileName, bool isStopAllSounds, bool isLooped);
  void PlaySound(const std::shared_ptr<const engine::AudioClip>& audioClip) { PlaySound(audioClip, true, false); }
  virtual void PlaySound(const std::shared_ptr<const engine::AudioClip>& audioClip, bool isStopAllSounds,
                         bool isLooped);

  // Stops every clip, those waiting to start included, and forgets every line.
  void StopAllSounds();

  SoundLine PlaySoundsLine(const std::vector<std::string>& sounds) {
    return PlaySoundsLine(engine::Duration::zero(), OffsetTime, sounds);
  }
  SoundLine PlaySoundsLine(engine::Duration startTimeOffset, const std::vector<std::string>& sounds) {
    return PlaySoundsLine(startTimeOffset, OffsetTime, sounds);
  }
  // Clip k starts at startTimeOffset + the sum over the clips before it of
  // (length + offset).
  SoundLine PlaySoundsLine(engine::Duration startTimeOffset, engine::Duration offset,
                           const std::vector<std::string>& sounds);
  // Stops the clips of a line that is still known; since sources are shared by
  // name, that also stops them where another line or call started them.
  void StopSoundsLine(const SoundLine& soundsLine);

  // The clip's length, rounded to the millisecond; loads it if needed. A clip
  // that does not exist counts as 0, with an error line that names it.
  engine::Duration GetSoundDuration(const std::string& soundFileName);
  engine::Duration GetSoundDuration(const engine::AudioSource* sound) const;

  void DeferredSoundPlay(const std::string& soundFileName, int milliseconds) {
    DeferredSoundPlay(soundFileName, milliseconds, true);
  }
  void DeferredSoundPlay(const std::string& soundFileName, int milliseconds, bool isStopAllSounds) {
    DeferredSoundPlay(soundFileName, engine::Duration(milliseconds), isStopAllSounds);
  }

  // Destroys every source, forgets every line, and unloads what nothing uses.
  virtual void Clear();

  // The lines started and not yet stopped.
  const std::vector<SoundLine>& SoundLines() const { return _soundLines; }
  engine::SceneObject* Root() const { return _root.Get(); }

 protected:
  MediaPlayerBase(engine::SceneObject& root, std::string soundsPath);

  virtual void PlaySound(engine::AudioSource* audioSource);
  virtual void InnerPlay(engine::AudioSource* audioSource);
  // Starts the source `delaySeconds` from now; stops everything else first
  // when asked. Position and loop switch stay as they are.
  virtual void DeferredSoundPlay(engine::AudioSource* sound, float delaySeconds, bool isStopAllSounds);

  // The source's clip length in seconds, or 0 with an error line naming
  // `name` when the source has no clip: a missing recording must not break
  // the timing of what follows it.
  float ClipLength(const engine::AudioSource* source, const std::string& name) const;

  // The source of `name`, loaded if it is not in the map yet.
  engine::AudioSource* SourceFor(const std::string& name);

  void AddSoundLine(SoundLine line) { _soundLines.push_back(std::move(line)); }
  const std::string& SoundsPath() const { return _soundsPath; }

 private:
  void DeferredSoundPlay(const std::string& soundFileName, engine::Duration timeSpan, bool isStopAllSounds);

  engine::Ref<engine::SceneObject> _root;
  bool _isMuted = false;
  std::vector<SoundLine> _soundLines;
  std::string _soundsPath;
};

}  // namespace tovrin
