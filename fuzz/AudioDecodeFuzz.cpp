// Feeds arbitrary bytes to the sound decoder, as a damaged or foreign file in
// the resources would. Besides the sanitizers' checks, it holds the decoder to
// what its callers rely on: a result is whole frames of a sane format.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "engine/AudioDecoder.h"
#include "engine/Log.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetEchoToStderr(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const engine::AudioDecoder::Result result = engine::AudioDecoder::Decode(std::span(data, size));
  if (!result.pcm) {
    Require(!result.error.empty());
    return 0;
  }
  const engine::AudioDecoder::Pcm& pcm = *result.pcm;
  Require(pcm.channels == 1 || pcm.channels == 2);
  Require(pcm.sampleRate >= 1000 && pcm.sampleRate <= 192000);
  Require(!pcm.samples.empty());
  Require(pcm.samples.size() % static_cast<std::size_t>(pcm.channels) == 0);
  return 0;
}
