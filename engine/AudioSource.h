#pragma once

#include <memory>
#include <string>

#include "engine/AudioClip.h"
#include "engine/AudioDevice.h"
#include "engine/Component.h"

namespace engine {

// Plays one clip through the scene's audio device, on a channel of its own.
// Without a device (or while its object is inactive) it is silent and
// answers that nothing plays.
class AudioSource : public Component {
 public:
  const std::shared_ptr<const AudioClip>& Clip() const { return _clip; }
  // A new clip stops the old one.
  void SetClip(std::shared_ptr<const AudioClip> clip);

  float Volume() const { return _volume; }
  void SetVolume(float volume);  // clamped to 0..1
  bool Loop() const { return _loop; }
  void SetLoop(bool loop);
  // Starts playing when the source is created.
  bool PlayOnAwake() const { return _playOnAwake; }
  void SetPlayOnAwake(bool play) { _playOnAwake = play; }
  // 0 is plain stereo; kept for the game's settings, the mixer plays all
  // sound unpositioned.
  float SpatialBlend() const { return _spatialBlend; }
  void SetSpatialBlend(float blend) { _spatialBlend = blend; }

  // Starts the clip now, from the playback position (0 unless SetTime moved
  // it). A source that plays starts over; a waiting start is replaced.
  void Play();
  // Starts the clip `seconds` from now. A new schedule replaces the earlier
  // one; Stop cancels it.
  void PlayDelayed(double seconds);
  void Stop();

  bool IsPlaying() const;
  bool IsScheduled() const;

  // Playback position in seconds. Setting it while playing jumps there;
  // otherwise the next Play starts there.
  double Time() const;
  void SetTime(double seconds);

  std::string TypeName() const override { return "AudioSource"; }

 protected:
  void OnCreate() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  AudioDevice* Device() const;
  void StartAt(double startTime);

  std::shared_ptr<const AudioClip> _clip;
  float _volume = 1.0f;
  bool _loop = false;
  bool _playOnAwake = false;
  float _spatialBlend = 0.0f;
  double _startPosition = 0.0;
  AudioDevice::Channel _channel = AudioDevice::kNoChannel;
  // The device that gave the channel; a channel means nothing to another one.
  AudioDevice* _channelDevice = nullptr;
};

}  // namespace engine
