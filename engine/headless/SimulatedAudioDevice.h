#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AudioDevice.h"

namespace engine::headless {

// An audio device that plays nothing and remembers everything: each start
// with its time, how long the clip lasts, and when it stopped. It answers
// is-playing from the scene's clock, so a test that steps the scene sees
// clips begin and end exactly as they would on a speaker. Tests read what
// played when from Played().
class SimulatedAudioDevice : public AudioDevice {
 public:
  struct PlayRecord {
    std::string clip;  // the clip's name ("Praise3")
    std::string path;  // its resource path ("Sounds/VoiceOvers/Praise3"), if it has one
    Channel channel = kNoChannel;
    double requestedAt = 0.0;  // when Play was called
    double start = 0.0;        // when the sound began (or was to begin)
    double offset = 0.0;       // seconds into the clip at the start
    double length = 0.0;       // the clip's whole length
    bool loop = false;
    float volume = 1.0f;
    bool cancelled = false;             // stopped before it began: never heard
    std::optional<double> stoppedAt;    // Stop, or replaced by a new start

    // When the sound ended or will end; infinity while a loop goes on.
    double End() const;
  };

  SimulatedAudioDevice() = default;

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

  // Every request, in the order made, cancelled ones included.
  const std::vector<PlayRecord>& Records() const { return _records; }
  // What was heard up to now, in order of starting time.
  std::vector<PlayRecord> Played() const;
  // Starting times of one clip (by name or resource path), heard up to now, in order.
  std::vector<double> StartsOf(std::string_view clip) const;
  // Clips sounding now.
  std::vector<std::string> PlayingNow() const;
  void ClearRecords() { _records.clear(); }

  double Now() const;

 private:
  PlayRecord* Current(Channel channel);
  const PlayRecord* Current(Channel channel) const;

  std::vector<PlayRecord> _records;
  std::vector<bool> _channelOpen;
  // Per channel, the index into _records of its latest request, or -1.
  std::vector<long> _latest;
};

}  // namespace engine::headless
