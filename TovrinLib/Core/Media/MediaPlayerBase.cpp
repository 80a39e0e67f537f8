/*
 * Plays sounds by name through audio sources it adds to one root object, keeping one source per
 * name in NameSoundMap. Playing or measuring a sound loads it on first use. Immediate plays end in
 * InnerPlay and delayed ones in DeferredSoundPlay, and both start nothing while muted. Lines of
 * sounds are scheduled in advance as delayed plays, and _soundLines holds the lines that can still
 * be stopped as a whole. A map entry can outlive its source, so entries are tested before use.
 */
#include "TovrinLib/Core/Media/MediaPlayerBase.h"

#include <algorithm>

#include "TovrinLib/Core/Application/EntryPointBase.h"
#include "TovrinLib/Core/ResourcesHelpers/ResourcesLoader/ResourcesLoaderBase.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Scene.h"

namespace tovrin {

MediaPlayerBase::MediaPlayerBase(engine::SceneObject& root, std::string soundsPath)
    : _root(root), _soundsPath(std::move(soundsPath)) {}

// Muting stops the sounds and forgets the lines. Unmuting brings nothing back: a sound requested
// while muted is dropped, not postponed.
void MediaPlayerBase::SetIsMuted(bool muted) {
  if (muted) StopAllSounds();
  _isMuted = muted;
}

// A cached source counts only while it exists and has a clip, so a name whose clip failed to load
// is tried again on each call here.
engine::AudioSource* MediaPlayerBase::LoadSound(const std::string& soundFileName) {
  const auto it = NameSoundMap.find(soundFileName);
  if (it != NameSoundMap.end() && it->second && it->second->Clip()) return it->second.Get();
  return CacheAudioClip(LoadAudioClip(_soundsPath + soundFileName), soundFileName);
}

// Clips are keyed by their own name in the same map as file names, so a second clip with a name
// already cached gets the first one's source.
engine::AudioSource* MediaPlayerBase::LoadSound(const std::shared_ptr<const engine::AudioClip>& audioClip) {
  const std::string name = audioClip ? audioClip->Name() : std::string();
  const auto it = NameSoundMap.find(name);
  if (it != NameSoundMap.end() && it->second && it->second->Clip()) return it->second.Get();
  return CacheAudioClip(audioClip, name);
}

std::shared_ptr<engine::AudioClip> MediaPlayerBase::LoadAudioClip(const std::string& path) {
  ResourcesLoaderBase* loader = EntryPointBase::ResourcesLoader;
  if (!loader) {
    engine::Log::Error("MediaPlayer: no resource loader to load '" + path + "' with");
    return nullptr;
  }
  return loader->Load<engine::AudioClip>(path);
}

// A null clip still gets a source and an entry. Callers that only check whether the name is in the
// map therefore do not repeat a failed load. With the root gone, nothing is added.
engine::AudioSource* MediaPlayerBase::CacheAudioClip(const std::shared_ptr<const engine::AudioClip>& audioClip,
                                                     const std::string& soundFileName) {
  engine::SceneObject* root = _root.Get();
  if (!root) {
    engine::Log::Error("MediaPlayer: its root object is gone, '" + soundFileName + "' cannot get a source");
    return nullptr;
  }
  const std::string name = soundFileName.empty() && audioClip ? audioClip->Name() : soundFileName;

  auto& source = root->AddComponent<engine::AudioSource>();
  source.SetClip(audioClip);
  // A source that is replaced would otherwise stay on the root, unreachable,
  // for the rest of the run.
  auto& entry = NameSoundMap[name];
  if (engine::AudioSource* old = entry.Get()) root->Scene().Destroy(*old);
  entry = source;
  TuneAudioSource(source, 1.0f, false, false, 0.0f);
  return &source;
}

void MediaPlayerBase::TuneAudioSource(engine::AudioSource& audioSource, float volume, bool playOnAwake,
                                      bool isLooped, float panLevel) {
  audioSource.SetVolume(volume);
  audioSource.SetPlayOnAwake(playOnAwake);
  audioSource.SetLoop(isLooped);
  audioSource.SetSpatialBlend(panLevel);
}

void MediaPlayerBase::StopSound(const std::string& soundFileName) {
  const auto it = NameSoundMap.find(soundFileName);
  if (it != NameSoundMap.end() && it->second) it->second->Stop();
}

void MediaPlayerBase::StopSound(const std::shared_ptr<const engine::AudioClip>& audioClip) {
  if (audioClip) StopSound(audioClip->Name());
}

void MediaPlayerBase::PlaySound(const std::string& soundFileName, bool isStopAllSounds, bool isLooped) {
  if (!NameSoundMap.contains(soundFileName)) LoadSound(soundFileName);
  const auto it = NameSoundMap.find(soundFileName);
  // Still missing after the load when the root object is gone.
  if (it == NameSoundMap.end()) return;
  if (isStopAllSounds) StopAllSounds();
  engine::AudioSource* source = it->second.Get();
  if (source) source->SetLoop(isLooped);
  PlaySound(source);
}

void MediaPlayerBase::PlaySound(const std::shared_ptr<const engine::AudioClip>& audioClip, bool isStopAllSounds,
                                bool isLooped) {
  if (!audioClip) return;
  // Caching the clip first lets the overload by name find its entry instead of loading a file of
  // that name from _soundsPath.
  if (!NameSoundMap.contains(audioClip->Name())) LoadSound(audioClip);
  PlaySound(audioClip->Name(), isStopAllSounds, isLooped);
}

void MediaPlayerBase::PlaySound(engine::AudioSource* audioSource) {
  if (!audioSource) return;
  // A source that plays starts over on Play; rewinding it first would only
  // start it twice.
  if (!audioSource->IsPlaying()) audioSource->SetTime(0.0);
  InnerPlay(audioSource);
}

void MediaPlayerBase::InnerPlay(engine::AudioSource* audioSource) {
  if (!_isMuted && audioSource) audioSource->Play();
}

void MediaPlayerBase::StopAllSounds() {
  for (auto& [name, source] : NameSoundMap) {
    if (source) source->Stop();
  }
  // Handles of these lines are no longer known, so a later StopSoundsLine with one does nothing.
  _soundLines.clear();
}

// Unlike LoadSound, accepts a source without a clip, so a failed load is not repeated while that
// source exists.
engine::AudioSource* MediaPlayerBase::SourceFor(const std::string& name) {
  const auto it = NameSoundMap.find(name);
  if (it != NameSoundMap.end() && it->second) return it->second.Get();
  return LoadSound(name);
}

float MediaPlayerBase::ClipLength(const engine::AudioSource* source, const std::string& name) const {
  if (source && source->Clip()) return source->Clip()->Length();
  engine::Log::Error("MediaPlayer: no clip '" + _soundsPath + name + "'; its length counts as 0");
  return 0.0f;
}

// Schedules the whole line at once by adding up clip lengths and gaps. With a start offset of 1 s,
// a gap of 0.5 s and clips of 2 s and 3 s, the sounds start at 1 s and 3.5 s. A sound without a
// clip adds only the gap. While muted nothing is scheduled, yet the line is still recorded and
// returned.
MediaPlayerBase::SoundLine MediaPlayerBase::PlaySoundsLine(engine::Duration startTimeOffset, engine::Duration offset,
                                                           const std::vector<std::string>& sounds) {
  auto line = std::make_shared<const std::vector<std::string>>(sounds);
  _soundLines.push_back(line);
  float t = static_cast<float>(engine::DurationToSeconds(startTimeOffset));
  const float gap = static_cast<float>(engine::DurationToSeconds(offset));
  for (const std::string& name : *line) {
    engine::AudioSource* source = SourceFor(name);
    DeferredSoundPlay(source, t, false);
    t += ClipLength(source, name) + gap;
  }
  return line;
}

// Lines are matched by the handle PlaySoundsLine returned, not by their names, so an equal list
// made elsewhere is ignored. Sources are shared by name, so this also stops a sound of the line
// that was started on its own.
void MediaPlayerBase::StopSoundsLine(const SoundLine& soundsLine) {
  const auto it = std::find(_soundLines.begin(), _soundLines.end(), soundsLine);
  if (!soundsLine || it == _soundLines.end()) return;
  for (const std::string& name : *soundsLine) StopSound(name);
  // StopSound never touches the list of lines, so the iterator still holds.
  _soundLines.erase(std::find(_soundLines.begin(), _soundLines.end(), soundsLine));
}

// May load the clip and add its source just to measure it. The result is zero when there is no
// entry or no clip.
engine::Duration MediaPlayerBase::GetSoundDuration(const std::string& soundFileName) {
  if (!NameSoundMap.contains(soundFileName)) LoadSound(soundFileName);
  const auto it = NameSoundMap.find(soundFileName);
  if (it == NameSoundMap.end()) return engine::Duration::zero();
  return engine::SecondsToDuration(ClipLength(it->second.Get(), soundFileName));
}

engine::Duration MediaPlayerBase::GetSoundDuration(const engine::AudioSource* sound) const {
  return engine::SecondsToDuration(ClipLength(sound, sound && sound->Clip() ? sound->Clip()->Name() : "(none)"));
}

void MediaPlayerBase::DeferredSoundPlay(const std::string& soundFileName, engine::Duration timeSpan,
                                        bool isStopAllSounds) {
  if (!NameSoundMap.contains(soundFileName)) LoadSound(soundFileName);
  const auto it = NameSoundMap.find(soundFileName);
  if (it == NameSoundMap.end()) return;
  DeferredSoundPlay(it->second.Get(), static_cast<float>(engine::DurationToSeconds(timeSpan)), isStopAllSounds);
}

void MediaPlayerBase::DeferredSoundPlay(engine::AudioSource* sound, float delaySeconds, bool isStopAllSounds) {
  if (!sound) return;
  // Stopping must come before scheduling, or it would stop this sound too. It happens even while
  // muted. PlaySoundsLine passes false, since stopping here would drop the line it has just
  // recorded.
  if (isStopAllSounds) StopAllSounds();
  if (!_isMuted) sound->PlayDelayed(delaySeconds);
}

// Destroys the sources while the map can still reach them, then empties the map before asking for
// unused resources to be unloaded. The player stays usable: the next request for a name loads it
// again.
void MediaPlayerBase::Clear() {
  engine::SceneObject* root = _root.Get();
  for (auto& [name, source] : NameSoundMap) {
    if (source && root) root->Scene().Destroy(*source);
  }
  _soundLines.clear();
  NameSoundMap.clear();
  if (root) {
    if (engine::Resources* resources = root->Scene().Service<engine::Resources>()) resources->UnloadUnused();
  }
}

}  // namespace tovrin
