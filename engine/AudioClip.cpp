/*
 * Wraps decoded or silent PCM as a shared clip whose length is worked out once, at construction.
 * Decode passes on the decoder's samples by move, and a failure becomes a log line and null.
 */
#include "engine/AudioClip.h"

#include "engine/AudioDecoder.h"
#include "engine/Log.h"

namespace engine {

// A rate or channel count of zero or less becomes 1, so the divisions stay defined. Frames() reads
// _channels and _samples, so both must stay declared before _length.
AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<std::int16_t> samples)
    : _name(std::move(name)),
      _sampleRate(sampleRate > 0 ? sampleRate : 1),
      _channels(channels > 0 ? channels : 1),
      _samples(std::move(samples)),
      _length(static_cast<float>(static_cast<double>(Frames()) / static_cast<double>(_sampleRate))) {}

std::shared_ptr<AudioClip> AudioClip::Decode(std::string name, std::span<const std::uint8_t> bytes) {
  AudioDecoder::Result decoded = AudioDecoder::Decode(bytes);
  if (!decoded.pcm) {
    Log::Error("Audio clip '" + name + "' cannot be read: " + decoded.error);
    return nullptr;
  }
  return std::make_shared<AudioClip>(std::move(name), decoded.pcm->sampleRate, decoded.pcm->channels,
                                     std::move(decoded.pcm->samples));
}

std::shared_ptr<AudioClip> AudioClip::Silence(std::string name, double seconds, int sampleRate) {
  // Adding 0.5 rounds to the nearest frame: 0.1 s at 22050 Hz gives 2205.
  const auto frames = static_cast<std::size_t>(seconds > 0 ? seconds * sampleRate + 0.5 : 0);
  return std::make_shared<AudioClip>(std::move(name), sampleRate, 1, std::vector<std::int16_t>(frames, 0));
}

}  // namespace engine
