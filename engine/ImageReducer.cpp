#include "engine/ImageReducer.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

ImageReducer::ImageReducer(int sourceWidth, int sourceHeight, int halvings) {
  if (sourceWidth <= 0 || sourceHeight <= 0) return;
  _sourceWidth = sourceWidth;
  _sourceHeight = sourceHeight;
  _halvings = std::clamp(halvings, 0, kMaxHalvings);
  _width = ReducedSide(sourceWidth, _halvings);
  _height = ReducedSide(sourceHeight, _halvings);
  if (_halvings > 0) _sums.assign(static_cast<std::size_t>(_width) * Image::kChannels, 0);
  // Reserved, not sized: every byte is appended once, never zeroed first.
  _pixels.reserve(static_cast<std::size_t>(_width) * _height * Image::kChannels);
}

int ImageReducer::ReducedSide(int side, int halvings) {
  if (side <= 0) return 0;
  const int n = std::clamp(halvings, 0, kMaxHalvings);
  return static_cast<int>((static_cast<long long>(side) + (1LL << n) - 1) >> n);
}

namespace {

#if defined(__SSE2__)

// Adds the premultiplied channels of `count` pixels (r*a, g*a, b*a and a,
// one 32-bit lane each) to `sum`: a product of two bytes fits a 16-bit lane,
// so two pixels are multiplied at once and widened after.
inline __m128i SumPremultiplied(const std::uint8_t* rgba, int count, __m128i sum) {
  const __m128i zero = _mm_setzero_si128();
  // The alpha lane is multiplied by one: it stays the alpha.
  const __m128i keepAlpha = _mm_setr_epi16(-1, -1, -1, 0, -1, -1, -1, 0);
  const __m128i alphaOne = _mm_setr_epi16(0, 0, 0, 1, 0, 0, 0, 1);
  const auto premultiplied = [&](__m128i pixels16) {
    const __m128i alpha =
        _mm_shufflehi_epi16(_mm_shufflelo_epi16(pixels16, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    return _mm_mullo_epi16(pixels16, _mm_or_si128(_mm_and_si128(alpha, keepAlpha), alphaOne));
  };
  int i = 0;
  for (; i + 2 <= count; i += 2, rgba += 2 * Image::kChannels) {
    const __m128i product =
        premultiplied(_mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(rgba)), zero));
    sum = _mm_add_epi32(sum, _mm_add_epi32(_mm_unpacklo_epi16(product, zero), _mm_unpackhi_epi16(product, zero)));
  }
  if (i < count) {
    std::int32_t one;
    std::memcpy(&one, rgba, sizeof(one));
    const __m128i product = premultiplied(_mm_unpacklo_epi8(_mm_cvtsi32_si128(one), zero));
    sum = _mm_add_epi32(sum, _mm_unpacklo_epi16(product, zero));
  }
  return sum;
}

void AddBlocks(const std::uint8_t* rgba, int sourceWidth, int block, std::uint32_t* sums) {
  for (int x = 0; x < sourceWidth; x += block, sums += Image::kChannels, rgba += block * Image::kChannels) {
    __m128i* at = reinterpret_cast<__m128i*>(sums);
    _mm_storeu_si128(at, SumPremultiplied(rgba, std::min(block, sourceWidth - x), _mm_loadu_si128(at)));
  }
}

#else

void AddBlocks(const std::uint8_t* rgba, int sourceWidth, int block, std::uint32_t* sums) {
  for (int x = 0; x < sourceWidth; x += block, sums += Image::kChannels) {
    const int end = std::min(x + block, sourceWidth);
    std::uint32_t r = 0, g = 0, b = 0, a = 0;
    for (int column = x; column < end; ++column, rgba += Image::kChannels) {
      const std::uint32_t alpha = rgba[3];
      r += rgba[0] * alpha;
      g += rgba[1] * alpha;
      b += rgba[2] * alpha;
      a += alpha;
    }
    sums[0] += r;
    sums[1] += g;
    sums[2] += b;
    sums[3] += a;
  }
}

#endif

}  // namespace

void ImageReducer::AddRow(const std::uint8_t* rgba) {
  if (_rowsIn >= _sourceHeight) return;
  ++_rowsIn;
  if (_halvings == 0) {
    _pixels.insert(_pixels.end(), rgba, rgba + static_cast<std::size_t>(_sourceWidth) * Image::kChannels);
    return;
  }
  const int block = 1 << _halvings;
  AddBlocks(rgba, _sourceWidth, block, _sums.data());
  ++_rowsInBlock;
  if (_rowsInBlock == block || _rowsIn == _sourceHeight) EmitRow();
}

void ImageReducer::EmitRow() {
  const int block = 1 << _halvings;
  // One row of the result: sized here (a row is cheap to clear) and written
  // in place.
  const std::size_t at = _pixels.size();
  _pixels.resize(at + static_cast<std::size_t>(_width) * Image::kChannels);
  std::uint8_t* out = _pixels.data() + at;
  std::uint32_t* s = _sums.data();
  for (int x = 0; x < _width; ++x, s += Image::kChannels, out += Image::kChannels) {
    const int columns = std::min(block, _sourceWidth - x * block);
    const auto count = static_cast<std::uint32_t>(columns * _rowsInBlock);
    const std::uint32_t alphaSum = s[3];
    if (alphaSum == 0) {
      out[0] = out[1] = out[2] = out[3] = 0;
    } else {
      // Back to straight colour: the alpha-weighted mean of the block.
      for (int c = 0; c < 3; ++c) out[c] = static_cast<std::uint8_t>((s[c] + alphaSum / 2) / alphaSum);
      out[3] = static_cast<std::uint8_t>((alphaSum + count / 2) / count);
    }
    s[0] = s[1] = s[2] = s[3] = 0;
  }
  _rowsInBlock = 0;
}

Image ImageReducer::Finish() {
  if (_sourceHeight == 0 || _rowsIn < _sourceHeight) return {};
  return Image(_width, _height, std::move(_pixels));
}

}  // namespace engine
