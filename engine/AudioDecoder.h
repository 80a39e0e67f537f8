#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Turns encoded sound files into 16-bit PCM. Only what the game ships is
// understood: OGG Vorbis, and WAV with 8- or 16-bit PCM.
class AudioDecoder {
 public:
  struct Pcm {
    int sampleRate = 0;
    int channels = 0;
    std::vector<std::int16_t> samples;  // interleaved
  };

  struct Result {
    std::optional<Pcm> pcm;
    std::string error;  // why there is no pcm
  };

  AudioDecoder() = delete;

  static Result Decode(std::span<const std::uint8_t> bytes);
  static Result DecodeOgg(std::span<const std::uint8_t> bytes);
  static Result DecodeWav(std::span<const std::uint8_t> bytes);

  // Walks the Ogg pages: false when a page runs past the end of the data or
  // the last page does not close the stream, which is how a cut-off download
  // or copy shows. The Vorbis decoder itself would quietly play what is left.
  static bool IsCompleteOggStream(std::span<const std::uint8_t> bytes);
};

}  // namespace engine
