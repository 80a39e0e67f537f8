#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A decoded sound: 16-bit PCM, interleaved when it has two channels. Clips are
// shared (std::shared_ptr) between the resource cache, the audio sources that
// play them and the device, so a clip lives while anything still plays it.
class AudioClip {
 public:
  AudioClip(std::string name, int sampleRate, int channels, std::vector<std::int16_t> samples);

  // Decodes OGG Vorbis or RIFF WAV bytes. Anything else, or a damaged or
  // truncated file, gives null with an error line that names `name`.
  static std::shared_ptr<AudioClip> Decode(std::string name, std::span<const std::uint8_t> bytes);

  // A clip of silence, for tests and for stand-ins.
  static std::shared_ptr<AudioClip> Silence(std::string name, double seconds, int sampleRate = 22050);

  const std::string& Name() const { return _name; }
  // The resource path it was loaded from ("Sounds/VoiceOvers/Praise3"); empty
  // for clips made in code.
  const std::string& ResourcePath() const { return _resourcePath; }
  void SetResourcePath(std::string path) { _resourcePath = std::move(path); }
  // Seconds, as the game measures clips.
  float Length() const { return _length; }
  int SampleRate() const { return _sampleRate; }
  int Channels() const { return _channels; }
  std::size_t Frames() const { return _channels > 0 ? _samples.size() / static_cast<std::size_t>(_channels) : 0; }
  const std::vector<std::int16_t>& Samples() const { return _samples; }

 private:
  std::string _name;
  std::string _resourcePath;
  int _sampleRate;
  int _channels;
  std::vector<std::int16_t> _samples;
  float _length;
};

}  // namespace engine
