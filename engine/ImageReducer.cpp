#include "engine/ImageReducer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <numeric>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

ImageReducer::ImageReducer(int sourceWidth, int sourceHeight, int halvings) {
  if (sourceWidth <= 0 || sourceHeight <= 0) return;
  _halvings = std::clamp(halvings, 0, kMaxHalvings);
  _fraction = {1, 1 << _halvings};
  Start(sourceWidth, sourceHeight);
}

ImageReducer::ImageReducer(int sourceWidth, int sourceHeight, float scale) {
  if (sourceWidth <= 0 || sourceHeight <= 0) return;
  _fraction = FractionOf(scale);
  const auto reduced = static_cast<unsigned>(_fraction.reduced);
  // Powers of two take the halving path, so that their results stay exactly
  // what they always were.
  if (_fraction.source == 1 && std::has_single_bit(reduced) && std::countr_zero(reduced) <= kMaxHalvings) {
    _halvings = std::countr_zero(reduced);
  } else {
    _scaled = true;
  }
  Start(sourceWidth, sourceHeight);
}

void ImageReducer::Start(int sourceWidth, int sourceHeight) {
  _sourceWidth = sourceWidth;
  _sourceHeight = sourceHeight;
  _width = ScaledSide(sourceWidth, _fraction);
  _height = ScaledSide(sourceHeight, _fraction);
  const std::size_t sums = static_cast<std::size_t>(_width) * Image::kChannels;
  if (_scaled) {
    _across.assign(sums, 0);
    _current.assign(sums, 0);
    _next.assign(sums, 0);
  } else if (_halvings > 0) {
    _sums.assign(sums, 0);
  }
  // Reserved, not sized: every byte is appended once, never zeroed first.
  _pixels.reserve(sums * _height);
}

ImageReducer::Fraction ImageReducer::FractionOf(float scale) {
  if (std::isnan(scale)) return {};
  const auto steps = static_cast<int>(
      std::lround(std::clamp(static_cast<double>(scale), 1.0 / kScaleSteps, 1.0) * kScaleSteps));
  const int common = std::gcd(steps, kScaleSteps);
  return {steps / common, kScaleSteps / common};
}

int ImageReducer::ScaledSide(int side, Fraction fraction) {
  if (side <= 0) return 0;
  return static_cast<int>((static_cast<long long>(side) * fraction.source + fraction.reduced - 1) / fraction.reduced);
}

int ImageReducer::ReducedSide(int side, int halvings) {
  return ScaledSide(side, Fraction{1, 1 << std::clamp(halvings, 0, kMaxHalvings)});
}

int ImageReducer::ScaledSide(int side, float scale) { return ScaledSide(side, FractionOf(scale)); }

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
  if (_scaled) {
    AddScaledRow(rgba);
    return;
  }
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

// In steps, a source pixel is _fraction.source long and a pixel of the
// result _fraction.reduced, which is no shorter: a source pixel falls in one
// column of the result, or is cut between two neighbours, and likewise a
// source row. The largest sum across is a whole column of the result,
// kScaleSteps x 255 x 255, within 32 bits; down, the same times kScaleSteps,
// within 64.
void ImageReducer::AddScaledRow(const std::uint8_t* rgba) {
  const auto source = static_cast<std::uint32_t>(_fraction.source);
  const int reduced = _fraction.reduced;

  std::fill(_across.begin(), _across.end(), 0u);
  std::uint32_t* column = _across.data();
  long long start = 0;       // of this source pixel, in steps
  long long edge = reduced;  // the right edge of `column`
  for (int x = 0; x < _sourceWidth; ++x, rgba += Image::kChannels) {
    const long long end = start + source;
    const std::uint32_t alpha = rgba[3];
    // A clear pixel adds nothing; only its place counts.
    if (alpha != 0) {
      const std::uint32_t premultiplied[4] = {rgba[0] * alpha, rgba[1] * alpha, rgba[2] * alpha, alpha};
      const auto inside = static_cast<std::uint32_t>(std::min(end, edge) - start);
      for (int c = 0; c < 4; ++c) column[c] += premultiplied[c] * inside;
      if (end > edge) {
        for (int c = 0; c < 4; ++c) column[Image::kChannels + c] += premultiplied[c] * (source - inside);
      }
    }
    if (end >= edge) {
      column += Image::kChannels;
      edge += reduced;
    }
    start = end;
  }

  const long long top = static_cast<long long>(_rowsIn) * _fraction.source;
  const long long bottom = top + _fraction.source;
  const long long edgeDown = static_cast<long long>(_rowsOut + 1) * reduced;
  const auto inside = static_cast<int>(std::min(bottom, edgeDown) - top);
  const auto addDown = [this](std::vector<std::uint64_t>& sums, int steps) {
    for (std::size_t i = 0; i < sums.size(); ++i) sums[i] += std::uint64_t{_across[i]} * static_cast<std::uint32_t>(steps);
  };
  addDown(_current, inside);
  _currentSteps += inside;
  if (bottom > edgeDown) {
    addDown(_next, _fraction.source - inside);
    _nextSteps += _fraction.source - inside;
  }
  ++_rowsIn;

  if (bottom >= edgeDown || _rowsIn == _sourceHeight) {
    EmitScaledRow();
    _current.swap(_next);
    std::fill(_next.begin(), _next.end(), 0u);
    _currentSteps = _nextSteps;
    _nextSteps = 0;
    // The last source row, cut between two rows of the result, ends both.
    if (_rowsIn == _sourceHeight && _currentSteps > 0) EmitScaledRow();
  }
}

void ImageReducer::EmitScaledRow() {
  const std::size_t at = _pixels.size();
  _pixels.resize(at + static_cast<std::size_t>(_width) * Image::kChannels);
  std::uint8_t* out = _pixels.data() + at;
  const std::uint64_t* s = _current.data();
  // Steps of the source's width: the last column of the result may cover less.
  const long long sourceSteps = static_cast<long long>(_sourceWidth) * _fraction.source;
  for (int x = 0; x < _width; ++x, s += Image::kChannels, out += Image::kChannels) {
    const long long across = std::min<long long>(_fraction.reduced, sourceSteps - static_cast<long long>(x) * _fraction.reduced);
    const auto covered = static_cast<std::uint64_t>(across) * static_cast<std::uint64_t>(_currentSteps);
    const std::uint64_t alphaSum = s[3];
    if (alphaSum == 0) {
      out[0] = out[1] = out[2] = out[3] = 0;
    } else {
      for (int c = 0; c < 3; ++c) out[c] = static_cast<std::uint8_t>((s[c] + alphaSum / 2) / alphaSum);
      out[3] = static_cast<std::uint8_t>((alphaSum + covered / 2) / covered);
    }
  }
  ++_rowsOut;
}

Image ImageReducer::Finish() {
  if (_sourceHeight == 0 || _rowsIn < _sourceHeight) return {};
  return Image(_width, _height, std::move(_pixels));
}

}  // namespace engine
