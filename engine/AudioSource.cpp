/*
 * Forwards play, stop and settings to a channel on the scene's audio device. Volume, loop and
 * start position are also kept here, so they can be set before a channel exists and are handed
 * over with each start. Play and PlayDelayed meet in StartAt, and calls that touch the channel go
 * through Device() first.
 */
#include "engine/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/Log.h"
#include "engine/Scene.h"

namespace engine {

// The channel counts only while the scene's current device is the one that opened it. The stored
// pointer is compared, not followed, so it may outlive its device.
AudioDevice* AudioSource::Device() const {
  AudioDevice* device = Scene().Service<AudioDevice>();
  if (!device || device != _channelDevice) return nullptr;
  return _channel == AudioDevice::kNoChannel ? nullptr : device;
}

void AudioSource::OnCreate() {
  AudioDevice* device = Scene().Service<AudioDevice>();
  if (device) {
    _channel = device->OpenChannel();
    _channelDevice = _channel == AudioDevice::kNoChannel ? nullptr : device;
  }
  // This comes after the channel is opened, as StartAt would otherwise find no device.
  if (_playOnAwake && _clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() {
  if (AudioDevice* device = Device()) device->CloseChannel(_channel);
  _channel = AudioDevice::kNoChannel;
  _channelDevice = nullptr;
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
  // Setting the same clip again neither interrupts it nor resets the position.
  if (clip == _clip) return;
  Stop();
  _clip = std::move(clip);
  _startPosition = 0.0;
}

void AudioSource::SetVolume(float volume) {
  // NaN would pass through std::clamp, so non-finite values become 0.
  _volume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
  if (AudioDevice* device = Device()) device->SetVolume(_channel, _volume);
}

void AudioSource::SetLoop(bool loop) {
  _loop = loop;
  if (AudioDevice* device = Device()) device->SetLoop(_channel, loop);
}

void AudioSource::Play() { StartAt(Scene().Time().UnscaledNow()); }

void AudioSource::PlayDelayed(double seconds) {
  if (!std::isfinite(seconds) || seconds < 0.0) seconds = 0.0;
  StartAt(Scene().Time().UnscaledNow() + seconds);
}

void AudioSource::StartAt(double startTime) {
  if (!_clip) return;
  if (!IsActiveAndEnabled()) {
    Log::Warning(Describe() + " is inactive and cannot play '" + _clip->Name() + "'");
    return;
  }
  AudioDevice* device = Device();
  const double offset = _startPosition;
  // The position serves one start and is used up even without a device, but an inactive source
  // keeps it.
  _startPosition = 0.0;
  if (!device) return;
  const double delay = startTime - Scene().Time().UnscaledNow();
  char when[32] = "";
  if (delay > 0.0) std::snprintf(when, sizeof when, " in %.3f s", delay);
  Log::Debug("Playing " + _clip->Name() + when + (_loop ? ", looped" : ""));
  device->Play(_channel, _clip, startTime, offset, _loop, _volume);
}

void AudioSource::Stop() {
  if (AudioDevice* device = Device()) device->Stop(_channel);
}

bool AudioSource::IsPlaying() const {
  const AudioDevice* device = Device();
  return device && device->IsPlaying(_channel);
}

bool AudioSource::IsScheduled() const {
  const AudioDevice* device = Device();
  return device && device->IsScheduled(_channel);
}

double AudioSource::Time() const {
  const AudioDevice* device = Device();
  if (device && device->IsPlaying(_channel)) return device->Position(_channel);
  return _startPosition;
}

void AudioSource::SetTime(double seconds) {
  if (!std::isfinite(seconds) || seconds < 0.0) seconds = 0.0;
  if (_clip) seconds = std::min(seconds, static_cast<double>(_clip->Length()));
  AudioDevice* device = Device();
  if (device && device->IsPlaying(_channel)) {
    // A jump is a fresh start from the new position. A start still waiting is not playing, so it
    // keeps its offset and the new position goes to the next one.
    device->Play(_channel, _clip, Scene().Time().UnscaledNow(), seconds, _loop, _volume);
    return;
  }
  _startPosition = seconds;
}

}  // namespace engine
