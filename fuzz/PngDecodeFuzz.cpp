// Feeds arbitrary bytes to the picture decoder, as a damaged or foreign
// picture in the resources would; the first byte chooses the detail the
// picture is reduced to while it is read: a factor (the game's, and some that
// cut source pixels between reduced ones), or a count of halvings. Besides
// the sanitizers' checks (libpng leaves its errors by a long jump, past our
// own frames), it holds the decoder to what its callers rely on: a picture
// of the size its header and the detail give, every pixel present, or an
// empty one with a reason.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <span>
#include <string>

#include "engine/ImageCodec.h"
#include "engine/ImageReducer.h"
#include "engine/Log.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

int BigEndian(const std::uint8_t* p) {
  return static_cast<int>((std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3]);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetEchoToStderr(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  // The factors the game keeps its pictures at, a few more, and (the last
  // eight) the older whole count of halvings.
  constexpr float kScales[] = {1.0f, 0.75f, 0.5f, 0.375f, 0.25f, 0.125f, 0.9f, 1.0f / 3};
  const bool byHalvings = data[0] >= 256 - 8;
  const int halvings = data[0] % 4;
  const float scale = byHalvings ? 1.0f : kScales[data[0] % std::size(kScales)];
  const std::span<const std::uint8_t> png(data + 1, size - 1);
  // Pictures that declare more than a million pixels are left out: they take
  // the same paths as small ones, only with larger buffers, which would fill
  // the sanitizer's quarantine and end the run for want of memory.
  constexpr long long kMaxFuzzedPixels = 1 << 20;
  if (png.size() < 24 || png[0] != 0x89) return 0;  // PNGs only: JPEGs are the system library's
  if (static_cast<long long>(BigEndian(&png[16])) * BigEndian(&png[20]) > kMaxFuzzedPixels) {
    return 0;
  }
  std::string error;
  const engine::Image image =
      byHalvings ? engine::DecodeImageQuietly(png, halvings, error) : engine::DecodeImageQuietly(png, scale, error);
  if (image.Empty()) {
    Require(!error.empty());
    return 0;
  }
  // Signature (8), chunk length and type (8), then the width and height.
  Require(png.size() >= 24 && png[0] == 0x89);
  const auto side = [&](int stored) {
    return byHalvings ? engine::ImageReducer::ReducedSide(stored, halvings) : engine::ImageReducer::ScaledSide(stored, scale);
  };
  Require(image.Width() == side(BigEndian(&png[16])));
  Require(image.Height() == side(BigEndian(&png[20])));
  Require(image.Pixels().size() == static_cast<std::size_t>(image.Width()) * image.Height() * engine::Image::kChannels);
  return 0;
}
