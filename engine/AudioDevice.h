#pragma once

#include <memory>

#include "engine/AudioClip.h"
#include "engine/FrameSystem.h"

namespace engine {

class Scene;

// Where audio sources send their sound: the SDL mixer on the desktop, a
// simulated device in tests. Each audio source owns one channel, which plays
// one clip at a time.
//
// Times are the scene's unscaled seconds (Time::UnscaledNow): sound goes on at
// its own pace whatever the game's time scale. A start in the future is held
// by the device and begun on the main thread in the first frame that reaches
// it (FrameSystem::OnInput).
class AudioDevice : public FrameSystem {
 public:
  using Channel = int;
  static constexpr Channel kNoChannel = -1;

  ~AudioDevice() override;

  // Registers this device as the scene's audio service and frame system. The
  // device takes itself out again when it is destroyed; either may outlive
  // the other.
  void Install(Scene& scene);
  void Uninstall();

  virtual Channel OpenChannel() = 0;
  virtual void CloseChannel(Channel channel) = 0;

  // Plays `clip` on `channel` from `offset` seconds into it, starting at
  // `startTime`. Whatever the channel played or waited to play ends first:
  // a new start replaces an earlier one.
  virtual void Play(Channel channel, std::shared_ptr<const AudioClip> clip, double startTime, double offset,
                    bool loop, float volume) = 0;
  // Silences the channel and cancels a start that has not happened yet.
  virtual void Stop(Channel channel) = 0;

  // Sounding now (a start still waiting does not count).
  virtual bool IsPlaying(Channel channel) const = 0;
  // A start is waiting for its time.
  virtual bool IsScheduled(Channel channel) const = 0;
  // Seconds into the clip of what the channel plays; 0 when silent.
  virtual double Position(Channel channel) const = 0;

  virtual void SetVolume(Channel channel, float volume) = 0;
  virtual void SetLoop(Channel channel, bool loop) = 0;

 protected:
  // Null once the scene is gone.
  Scene* InstalledScene() const { return _sceneLifetime.expired() ? nullptr : _scene; }

 private:
  Scene* _scene = nullptr;
  std::weak_ptr<const void> _sceneLifetime;
};

}  // namespace engine
