#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/AudioDevice.h"

struct Mix_Chunk;

namespace engine::sdl {

// The desktop's sound: SDL2_mixer with one mixer channel per audio source.
// Starts that lie in the future wait here and are begun on the main thread,
// at the start of the first frame that reaches them.
class SdlAudioDevice : public AudioDevice {
 public:
  // The mixer; null, with one warning, when no audio device opens (the
  // session then runs with a silent stand-in that keeps time like the real one).
  static std::unique_ptr<AudioDevice> Open();

  ~SdlAudioDevice() override;

  Channel OpenChannel() override;
  void CloseChannel(Channel channel) override;
  void Play(Channel channel, std::shared_ptr<const AudioClip> clip, double startTime, double offset, bool loop,
            float volume) override;
  void Stop(Channel channel) override;
  bool IsPlaying(Channel channel) const override;
  bool IsScheduled(Channel channel) const override;
  double Position(Channel channel) const override;
  void SetVolume(Channel channel, float volume) override;
  void SetLoop(Channel channel, bool loop) override;

  void OnInput(Scene& scene) override;

 private:
  SdlAudioDevice(int frequency, unsigned short format, int channels);

  // One clip converted to the mixer's format; the mixer plays from `pcm`.
  struct Converted {
    std::weak_ptr<const AudioClip> clip;
    std::vector<std::uint8_t> pcm;
    Mix_Chunk* chunk = nullptr;
  };

  struct ChannelState {
    bool open = false;
    std::shared_ptr<const AudioClip> clip;  // what plays or waits to play
    bool pending = false;
    double startTime = 0.0;
    double offset = 0.0;
    bool loop = false;
    float volume = 1.0f;
    double startedAt = 0.0;  // scene time at which the mixer began it
    // A start part-way into a clip plays from this borrowed view of the
    // converted samples.
    std::unique_ptr<Mix_Chunk> partial;
  };

  double Now() const;
  ChannelState* State(Channel channel);
  const ChannelState* State(Channel channel) const;
  Converted* Convert(const std::shared_ptr<const AudioClip>& clip);
  void Begin(Channel channel, ChannelState& state, double now);
  void DropUnusedConversions();

  int _frequency;
  unsigned short _format;
  int _outputChannels;
  int _bytesPerFrame;
  std::vector<ChannelState> _channels;
  std::unordered_map<const AudioClip*, Converted> _converted;
};

}  // namespace engine::sdl
