/*
 * Turns straight-alpha pictures into premultiplied words with a one-texel border, and supplies
 * halved copies of them for shrunken drawing. Conversion makes the full-size level at once and
 * counts how many levels the size allows. The halved ones are made at the first request, each from
 * the level above it, under a lock that concurrent callers share. Row helpers do as many texels as
 * fit their vector steps and return that number, from which the scalar loops carry on.
 */
#include "engine/SoftwareTexture.h"

#include <algorithm>
#include <atomic>
#include <mutex>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

namespace {

// Pictures are halved down to this size; smaller copies would only serve
// sprites a few pixels across.
constexpr int kSmallestLevel = 8;
// Counts the full-size picture too, so at most five halved copies exist.
constexpr int kMaxLevels = 6;

// The words start uninitialised: the caller must write every texel and then call FillBorder. The
// stride leaves one border texel at each end of a row.
PremultipliedPixels Blank(int width, int height) {
  PremultipliedPixels pixels;
  pixels.width = width;
  pixels.height = height;
  pixels.stride = width + 2;
  pixels.words = std::make_unique_for_overwrite<std::uint32_t[]>(pixels.WordCount());
  return pixels;
}

// Repeats the edge texels into the border.
void FillBorder(PremultipliedPixels& pixels) {
  for (int y = 0; y < pixels.height; ++y) {
    pixels.At(-1, y) = pixels.At(0, y);
    pixels.At(pixels.width, y) = pixels.At(pixels.width - 1, y);
  }
  // Runs from -1 to width, after the side columns are filled, so the corners are copied from
  // border texels that already hold their values.
  for (int x = -1; x <= pixels.width; ++x) {
    pixels.At(x, -1) = pixels.At(x, 0);
    pixels.At(x, pixels.height) = pixels.At(x, pixels.height - 1);
  }
}

#if defined(__SSE2__)

// Four texels at a time, each channel in a 16-bit lane; the same results as
// the scalar loops that finish each row.

// (c * a + 127) / 255 is (t + 1 + (t >> 8)) >> 8 with t = c * a + 127, for
// every pair of bytes.
int PremultiplyRow(const std::uint8_t* rgba, std::uint32_t* out, int count) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i bias = _mm_set1_epi16(127);
  const __m128i one = _mm_set1_epi16(1);
  const __m128i alpha = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  const auto scale = [&](__m128i c) {
    const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(c, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    // The largest sum, 255 * 255 + 127 + 1 + 254 = 65407, still fits an unsigned 16-bit lane. For
    // c = 200 and a = 128, t is 25727 and the result (25727 + 1 + 100) >> 8 = 100.
    const __m128i t = _mm_add_epi16(_mm_mullo_epi16(c, a), bias);
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(t, one), _mm_srli_epi16(t, 8)), 8);
  };
  int x = 0;
  for (; x + 4 <= count; x += 4) {
    const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rgba + 4 * x));
    const __m128i scaled = _mm_packus_epi16(scale(_mm_unpacklo_epi8(p, zero)), scale(_mm_unpackhi_epi8(p, zero)));
    // Scaling has multiplied alpha by itself as well, so the original alpha byte is put back.
    const __m128i word = _mm_or_si128(_mm_andnot_si128(alpha, scaled), _mm_and_si128(p, alpha));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), word);
  }
  return x;
}

// Two texels of the halved row from four columns of two rows.
int HalveRow(const std::uint32_t* top, const std::uint32_t* bottom, std::uint32_t* out, int fromWidth, int count) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i two = _mm_set1_epi16(2);
  int x = 0;
  // Each step reads four source columns, so an odd last column is left to the caller. From 7
  // columns to 4 texels, this makes two; the scalar loop makes the third, and the fourth from
  // column 6 taken twice.
  for (; x + 2 <= count && 2 * x + 4 <= fromWidth; x += 2) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(top + 2 * x));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bottom + 2 * x));
    const __m128i left = _mm_add_epi16(_mm_unpacklo_epi8(a, zero), _mm_unpacklo_epi8(b, zero));
    const __m128i right = _mm_add_epi16(_mm_unpackhi_epi8(a, zero), _mm_unpackhi_epi8(b, zero));
    const __m128i sums = _mm_unpacklo_epi64(_mm_add_epi16(left, _mm_srli_si128(left, 8)),
                                            _mm_add_epi16(right, _mm_srli_si128(right, 8)));
    const __m128i mean = _mm_srli_epi16(_mm_add_epi16(sums, two), 2);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out + x), _mm_packus_epi16(mean, mean));
  }
  return x;
}

#else

// With no texels done here, the scalar loops handle the whole row.
int PremultiplyRow(const std::uint8_t*, std::uint32_t*, int) { return 0; }
int HalveRow(const std::uint32_t*, const std::uint32_t*, std::uint32_t*, int, int) { return 0; }

#endif

// Each texel the mean of the (up to) four below it; premultiplied texels
// average correctly.
PremultipliedPixels Halve(const PremultipliedPixels& from) {
  // Odd sizes round up; the last row or column is then averaged with itself through the clamped y1
  // and x1.
  PremultipliedPixels half = Blank((from.width + 1) / 2, (from.height + 1) / 2);
  for (int y = 0; y < half.height; ++y) {
    const int y0 = 2 * y, y1 = std::min(y0 + 1, from.height - 1);
    const std::uint32_t* top = from.Origin() + static_cast<std::ptrdiff_t>(y0) * from.stride;
    const std::uint32_t* bottom = from.Origin() + static_cast<std::ptrdiff_t>(y1) * from.stride;
    int x = HalveRow(top, bottom, &half.At(0, y), from.width, half.width);
    for (; x < half.width; ++x) {
      const int x0 = 2 * x;
      const int x1 = std::min(x0 + 1, from.width - 1);
      const std::uint32_t p[4] = {from.At(x0, y0), from.At(x1, y0), from.At(x0, y1), from.At(x1, y1)};
      std::uint32_t word = 0;
      for (int shift = 0; shift < 32; shift += 8) {
        // Starting at 2 rounds to nearest: 10, 11, 11, 11 give 45 / 4 = 11.
        std::uint32_t sum = 2;
        for (const std::uint32_t t : p) sum += (t >> shift) & 0xFF;
        word |= (sum / 4) << shift;
      }
      half.At(x, y) = word;
    }
  }
  FillBorder(half);
  return half;
}

PremultipliedPixels Premultiplied(const Image& image) {
  PremultipliedPixels pixels = Blank(image.Width(), image.Height());
  for (int y = 0; y < pixels.height; ++y) {
    std::uint32_t* out = &pixels.At(0, y);
    const int first = PremultiplyRow(image.Row(y), out, pixels.width);
    const std::uint8_t* p = image.Row(y) + 4 * first;
    for (int x = first; x < pixels.width; ++x, p += 4) {
      const std::uint32_t a = p[3];
      const auto scale = [a](std::uint32_t c) { return (c * a + 127) / 255; };
      out[x] = scale(p[0]) | (scale(p[1]) << 8) | (scale(p[2]) << 16) | (a << 24);
    }
  }
  FillBorder(pixels);
  return pixels;
}

int CountLevels(int width, int height) {
  int count = 1;
  // Both sides must be at least 16, so no halved side falls below 8. A 64 by 20 picture gets two
  // levels: 32 by 10 is not halved again.
  while (count < kMaxLevels && width >= 2 * kSmallestLevel && height >= 2 * kSmallestLevel) {
    width = (width + 1) / 2;
    height = (height + 1) / 2;
    ++count;
  }
  return count;
}

}  // namespace

struct PremultipliedPixels::Smaller {
  std::mutex making;
  // Levels finished so far, without the full-size one; levels[k] may be read without the lock once
  // this exceeds k.
  std::atomic<int> made{0};
  // Each level lives at its own address for good once made.
  std::unique_ptr<PremultipliedPixels> levels[kMaxLevels - 1];
};

const PremultipliedPixels& PremultipliedPixels::Level(int n) const {
  n = std::min(n, _levelCount - 1);
  if (n <= 0 || !_smaller) return *this;
  Smaller& smaller = *_smaller;
  // The acquire pairs with the release store below, so a thread that sees the count also sees the
  // finished texels.
  if (smaller.made.load(std::memory_order_acquire) < n) {
    const std::lock_guard<std::mutex> lock(smaller.making);
    // Read again under the lock, since another thread may have made some levels while this one
    // waited.
    for (int k = smaller.made.load(std::memory_order_relaxed); k < n; ++k) {
      const PremultipliedPixels& from = k == 0 ? *this : *smaller.levels[k - 1];
      smaller.levels[k] = std::make_unique<PremultipliedPixels>(Halve(from));
      // Published after the pointer is set; if halving throws, the count stays and a later call
      // tries again.
      smaller.made.store(k + 1, std::memory_order_release);
    }
  }
  return *smaller.levels[n - 1];
}

int PremultipliedPixels::LevelsMade() const { return _smaller ? _smaller->made.load(std::memory_order_acquire) : 0; }

PremultipliedPixels PremultipliedPixels::From(const Image& image) {
  if (image.Empty()) return {};
  PremultipliedPixels pixels = Premultiplied(image);
  pixels._levelCount = CountLevels(pixels.width, pixels.height);
  if (pixels._levelCount > 1) pixels._smaller = std::make_shared<Smaller>();
  return pixels;
}

PremultipliedPixels PremultipliedPixels::From(Image&& image) {
  // The image's pixels go as soon as they are converted.
  const Image consumed = std::move(image);
  // A named object binds to the const overload, so this does not call itself.
  return From(consumed);
}

// Without pixels the size is 0 by 0, whatever was passed. The base reads the pointer before the
// member takes it over.
SoftwareTexture::SoftwareTexture(std::shared_ptr<const PremultipliedPixels> pixels, std::string name,
                                 std::optional<PictureSize> size)
    : Texture(!pixels ? 0 : size ? size->width : pixels->width, !pixels ? 0 : size ? size->height : pixels->height,
              std::move(name)),
      _pixels(std::move(pixels)) {}

}  // namespace engine
