#include "engine/SoftwareRasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

namespace {

constexpr std::uint32_t kPairMask = 0x00FF00FFu;
constexpr float kFixedOne = 65536.0f;
// Larger areas are certainly no sliver; smaller ones have no pixels to show
// and would make the gradients explode.
constexpr float kMinArea = 1e-6f;
// Texels per screen pixel below which a picture is filtered (bilinear): it
// is drawn larger than it is, and nearest texels would show as blocks.
// From there on, the nearest texel of the picture, or of the halved copy
// whose texels come closest to the screen's pixels, is as smooth and costs
// a third as much.
constexpr float kNearestFrom = 0.75f;

// Both channels of a pair (R and B, or G and A) times k / 255, rounded.
inline std::uint32_t ScalePair(std::uint32_t pair, std::uint32_t k) {
  std::uint32_t t = pair * k + 0x00800080u;
  return ((t + ((t >> 8) & kPairMask)) >> 8) & kPairMask;
}

inline std::uint32_t ScaleAll(std::uint32_t p, std::uint32_t k) {
  return ScalePair(p & kPairMask, k) | (ScalePair((p >> 8) & kPairMask, k) << 8);
}

inline std::uint32_t MultiplyChannel(std::uint32_t c, std::uint32_t k) { return ((c * k + 128) * 257) >> 16; }

// Each channel of p times the same channel of the colour, / 255.
inline std::uint32_t Modulate(std::uint32_t p, std::uint32_t color) {
  return MultiplyChannel(p & 0xFF, color & 0xFF) | (MultiplyChannel((p >> 8) & 0xFF, (color >> 8) & 0xFF) << 8) |
         (MultiplyChannel((p >> 16) & 0xFF, (color >> 16) & 0xFF) << 16) |
         (MultiplyChannel(p >> 24, color >> 24) << 24);
}

// Premultiplied "over": the source plus what its alpha lets through.
inline std::uint32_t Over(std::uint32_t src, std::uint32_t dst) {
  const std::uint32_t a = src >> 24;
  if (a == 255) return src;
  return src + ScaleAll(dst, 255 - a);
}

// Both pairs of a and b mixed by f / 256.
inline std::uint32_t Mix(std::uint32_t a, std::uint32_t b, std::uint32_t f) {
  const std::uint32_t g = 256 - f;
  const std::uint32_t rb = (((a & kPairMask) * g + (b & kPairMask) * f) >> 8) & kPairMask;
  const std::uint32_t ga = ((((a >> 8) & kPairMask) * g + ((b >> 8) & kPairMask) * f) >> 8) & kPairMask;
  return rb | (ga << 8);
}

// Where the samples of a span fall: anywhere (each is clamped to the
// texture), all inside the texture, or all inside and on one row of it
// (an upright picture), which is the common case and the fast one.
enum class Reach { Clamped, Inside, InsideLevel };

struct Sampler {
  const std::uint32_t* words;  // the picture's top-left texel, inside the border
  int stride;
  int width;
  int height;

  // u, v: 16.16 texels.
  template <Reach kReach>
  std::uint32_t Nearest(std::int32_t u, std::int32_t v, const std::uint32_t* level) const {
    if constexpr (kReach == Reach::InsideLevel) {
      return level[u >> 16];
    } else if constexpr (kReach == Reach::Inside) {
      return words[static_cast<std::ptrdiff_t>(v >> 16) * stride + (u >> 16)];
    } else {
      const int x = std::clamp(u >> 16, 0, width - 1);
      const int y = std::clamp(v >> 16, 0, height - 1);
      return words[static_cast<std::ptrdiff_t>(y) * stride + x];
    }
  }

  // Texel centres lie at half texels: su, sv are u, v less half a texel.
  template <Reach kReach>
  std::uint32_t Bilinear(std::int32_t su, std::int32_t sv, const std::uint32_t* level, std::uint32_t levelFy) const {
    const int x0 = su >> 16;
    const std::uint32_t fx = (static_cast<std::uint32_t>(su) >> 8) & 0xFF;
    std::uint32_t p00, p10, p01, p11, fy;
    if constexpr (kReach == Reach::InsideLevel) {
      p00 = level[x0];
      p10 = level[x0 + 1];
      p01 = level[x0 + stride];
      p11 = level[x0 + stride + 1];
      fy = levelFy;
    } else {
      const int y0 = sv >> 16;
      fy = (static_cast<std::uint32_t>(sv) >> 8) & 0xFF;
      int xa = x0, xb = x0 + 1, ya = y0, yb = y0 + 1;
      if constexpr (kReach == Reach::Clamped) {
        xa = std::clamp(xa, 0, width - 1);
        xb = std::clamp(xb, 0, width - 1);
        ya = std::clamp(ya, 0, height - 1);
        yb = std::clamp(yb, 0, height - 1);
      }
      const std::uint32_t* top = words + static_cast<std::ptrdiff_t>(ya) * stride;
      const std::uint32_t* bottom = words + static_cast<std::ptrdiff_t>(yb) * stride;
      p00 = top[xa];
      p10 = top[xb];
      p01 = bottom[xa];
      p11 = bottom[xb];
    }
    if ((p00 | p10 | p01 | p11) == 0) return 0;
    if (p00 == p10 && p00 == p01 && p00 == p11) return p00;
    return Mix(Mix(p00, p10, fx), Mix(p01, p11, fx), fy);
  }
};

// How the colour enters a pixel.
enum class Tint { None, Uniform, PerChannel, Varying };

struct Gradient {
  float dx = 0.0f;
  float dy = 0.0f;
  float at0 = 0.0f;  // value at the first corner

  float At(float x, float y, float x0, float y0) const { return at0 + dx * (x - x0) + dy * (y - y0); }
};

Gradient MakeGradient(float a0, float a1, float a2, float x10, float y10, float x20, float y20, float inverseArea) {
  return {((a1 - a0) * y20 - (a2 - a0) * y10) * inverseArea, ((a2 - a0) * x10 - (a1 - a0) * x20) * inverseArea, a0};
}

float Channel(std::uint32_t color, int shift) { return static_cast<float>((color >> shift) & 0xFF); }

std::int32_t ToFixed(float value) {
  return static_cast<std::int32_t>(std::clamp(value * kFixedOne, -2.0e9f, 2.0e9f));
}

// A fixed-point value `steps` steps on, wrapping as the span's own stepping wraps.
std::int32_t Stepped(std::int32_t value, std::int32_t step, int steps) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(value) +
                                   static_cast<std::uint32_t>(step) * static_cast<std::uint32_t>(steps));
}

struct Span {
  std::uint32_t* row;
  int count;
  std::int32_t u;  // 16.16 texels at the first pixel's centre
  std::int32_t v;
  std::int32_t du;
  std::int32_t dv;
  std::uint32_t color;
  std::int32_t channels[4];  // 16.16, varying colour only
  std::int32_t channelSteps[4];
};

template <bool kTextured, bool kBilinear, Tint kTint, Reach kReach>
void FillSpan(const Span& span, const Sampler& sampler) {
  std::int32_t c[4] = {span.channels[0], span.channels[1], span.channels[2], span.channels[3]};
  const std::uint32_t uniform = span.color >> 24;
  std::int32_t u = span.u, v = span.v;
  if constexpr (kBilinear) {
    u -= 0x8000;
    v -= 0x8000;
  }
  const std::uint32_t* level = nullptr;
  std::uint32_t levelFy = 0;
  if constexpr (kTextured && kReach == Reach::InsideLevel) {
    level = sampler.words + static_cast<std::ptrdiff_t>(v >> 16) * sampler.stride;
    levelFy = (static_cast<std::uint32_t>(v) >> 8) & 0xFF;
  }

  int first = 0;
#if defined(__SSE2__)
  if constexpr (kTextured && kReach != Reach::Clamped && kTint != Tint::Varying) {
    // The samples run along the span as they would one by one; the tail
    // below picks up where the four-at-a-time part stopped.
    first = FillSpanFour<kBilinear, kTint, kReach>(span, sampler, u, v);
  }
#endif

  std::uint32_t* row = span.row;
  for (int i = first; i < span.count; ++i) {
    std::uint32_t src;
    if constexpr (kTextured) {
      src = kBilinear ? sampler.Bilinear<kReach>(u, v, level, levelFy) : sampler.Nearest<kReach>(u, v, level);
      u += span.du;
      if constexpr (kReach != Reach::InsideLevel) v += span.dv;
    } else {
      src = span.color;
    }

    if constexpr (kTint == Tint::Uniform) {
      src = ScaleAll(src, uniform);
    } else if constexpr (kTint == Tint::PerChannel) {
      src = Modulate(src, span.color);
    } else if constexpr (kTint == Tint::Varying) {
      const auto byte = [](std::int32_t fixed) {
        return static_cast<std::uint32_t>(std::clamp(fixed >> 16, 0, 255));
      };
      const std::uint32_t here = byte(c[0]) | (byte(c[1]) << 8) | (byte(c[2]) << 16) | (byte(c[3]) << 24);
      src = kTextured ? Modulate(src, here) : here;
      for (int k = 0; k < 4; ++k) c[k] += span.channelSteps[k];
    }

    if (src != 0) row[i] = Over(src, row[i]);
  }
}

#if defined(__SSE2__)

// Four pixels at a time, each channel in a 16-bit lane: [R G B A] of two
// pixels per register. The same arithmetic as the scalar pixel functions.

// a + (b - a) * w / 256 for w in 0..256: exact in wrapping 16-bit lanes, as
// the true result lies in 0..255 * 256.
inline __m128i Mix16(__m128i a, __m128i b, __m128i w) {
  return _mm_srli_epi16(_mm_add_epi16(_mm_slli_epi16(a, 8), _mm_mullo_epi16(_mm_sub_epi16(b, a), w)), 8);
}

// x * k / 255, rounded, for x and k in 0..255: (t + 128) * 257 / 65536 is
// the same as ScalePair's (t + 128 + (t + 128) / 256) / 256.
inline __m128i Scale16(__m128i x, __m128i k) {
  const __m128i t = _mm_add_epi16(_mm_mullo_epi16(x, k), _mm_set1_epi16(128));
  return _mm_mulhi_epu16(t, _mm_set1_epi16(257));
}

inline __m128i AlphaOf16(__m128i x) {
  return _mm_shufflehi_epi16(_mm_shufflelo_epi16(x, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}

inline __m128i Over16(__m128i src, __m128i dst) {
  return _mm_add_epi16(src, Scale16(dst, _mm_sub_epi16(_mm_set1_epi16(255), AlphaOf16(src))));
}

// Weights of four pixels (32-bit lanes) spread over their channels: pixels
// 0 and 1 in `low`, 2 and 3 in `high`.
inline void SpreadWeights(__m128i w32, __m128i& low, __m128i& high) {
  const __m128i w16 = _mm_packs_epi32(w32, w32);         // w0 w1 w2 w3 w0 w1 w2 w3
  const __m128i pairs = _mm_unpacklo_epi16(w16, w16);    // w0 w0 w1 w1 w2 w2 w3 w3
  low = _mm_unpacklo_epi32(pairs, pairs);                // w0 x4, w1 x4
  high = _mm_unpackhi_epi32(pairs, pairs);               // w2 x4, w3 x4
}

template <bool kBilinear, Tint kTint, Reach kReach>
int FillSpanFour(const Span& span, const Sampler& sampler, std::int32_t& u, std::int32_t& v) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i tint = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(span.color)), zero);
  const __m128i tintBoth = _mm_unpacklo_epi64(tint, tint);
  const __m128i uniform = _mm_set1_epi16(static_cast<short>(span.color >> 24));
  const __m128i byteMask = _mm_set1_epi32(0xFF);
  const int width = sampler.stride;
  const std::uint32_t* level = sampler.words + static_cast<std::ptrdiff_t>(v >> 16) * width;

  __m128i us = _mm_setr_epi32(u, u + span.du, u + 2 * span.du, u + 3 * span.du);
  __m128i vs = _mm_setr_epi32(v, v + span.dv, v + 2 * span.dv, v + 3 * span.dv);
  const __m128i uStep = _mm_set1_epi32(4 * span.du);
  const __m128i vStep = _mm_set1_epi32(4 * span.dv);
  __m128i wyLo = zero, wyHi = zero;
  if constexpr (kBilinear && kReach == Reach::InsideLevel) {
    SpreadWeights(_mm_and_si128(_mm_srli_epi32(vs, 8), byteMask), wyLo, wyHi);
  }

  // An upright picture at its own size (labels, mostly) reads its texels
  // in a row: four at a time, with one weight for all.
  const bool contiguous = kReach == Reach::InsideLevel && span.du == 0x10000;
  __m128i wxContiguousLo = zero, wxContiguousHi = zero;
  if (contiguous) SpreadWeights(_mm_set1_epi32((static_cast<std::uint32_t>(u) >> 8) & 0xFF), wxContiguousLo, wxContiguousHi);

  int i = 0;
  for (; i + 4 <= span.count; i += 4) {
    __m128i t00, t10 = zero, t01 = zero, t11 = zero, wxLo = wxContiguousLo, wxHi = wxContiguousHi;
    if (contiguous) {
      const std::uint32_t* at = level + ((u + i * 0x10000) >> 16);
      t00 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
      if constexpr (kBilinear) {
        t10 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 1));
        t01 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + width));
        t11 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + width + 1));
      }
    } else {
      alignas(16) std::int32_t xs[4], ys[4];
      _mm_store_si128(reinterpret_cast<__m128i*>(xs), _mm_srai_epi32(us, 16));
      if constexpr (kReach != Reach::InsideLevel) {
        _mm_store_si128(reinterpret_cast<__m128i*>(ys), _mm_srai_epi32(vs, 16));
      }
      const std::uint32_t* rows[4];
      for (int k = 0; k < 4; ++k) {
        rows[k] = kReach == Reach::InsideLevel ? level + xs[k]
                                               : sampler.words + static_cast<std::ptrdiff_t>(ys[k]) * width + xs[k];
      }
      const auto gather = [&rows](int offset) {
        return _mm_setr_epi32(static_cast<int>(rows[0][offset]), static_cast<int>(rows[1][offset]),
                              static_cast<int>(rows[2][offset]), static_cast<int>(rows[3][offset]));
      };
      if constexpr (kBilinear) {
        // A pixel's two texels side by side come in one load.
        const auto pairs = [&rows](int offset, __m128i& left, __m128i& right) {
          const auto two = [&](int k) { return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(rows[k] + offset)); };
          const __m128 first = _mm_castsi128_ps(_mm_unpacklo_epi64(two(0), two(1)));
          const __m128 second = _mm_castsi128_ps(_mm_unpacklo_epi64(two(2), two(3)));
          left = _mm_castps_si128(_mm_shuffle_ps(first, second, _MM_SHUFFLE(2, 0, 2, 0)));
          right = _mm_castps_si128(_mm_shuffle_ps(first, second, _MM_SHUFFLE(3, 1, 3, 1)));
        };
        pairs(0, t00, t10);
        pairs(width, t01, t11);
        SpreadWeights(_mm_and_si128(_mm_srli_epi32(us, 8), byteMask), wxLo, wxHi);
        if constexpr (kReach != Reach::InsideLevel) {
          SpreadWeights(_mm_and_si128(_mm_srli_epi32(vs, 8), byteMask), wyLo, wyHi);
        }
      } else {
        t00 = gather(0);
      }
      us = _mm_add_epi32(us, uStep);
      if constexpr (kReach != Reach::InsideLevel) vs = _mm_add_epi32(vs, vStep);
    }

    // Four clear texels add nothing; four opaque ones, untinted, cover.
    const __m128i any = kBilinear ? _mm_or_si128(_mm_or_si128(t00, t10), _mm_or_si128(t01, t11)) : t00;
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(any, zero)) == 0xFFFF) continue;
    std::uint32_t* out = span.row + i;
    if constexpr (kTint == Tint::None && !kBilinear) {
      if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_or_si128(t00, _mm_set1_epi32(0x00FFFFFF)), _mm_set1_epi32(-1))) ==
          0xFFFF) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), t00);
        continue;
      }
    }

    __m128i lo = _mm_unpacklo_epi8(t00, zero);
    __m128i hi = _mm_unpackhi_epi8(t00, zero);
    if constexpr (kBilinear) {
      const __m128i topLo = Mix16(lo, _mm_unpacklo_epi8(t10, zero), wxLo);
      const __m128i topHi = Mix16(hi, _mm_unpackhi_epi8(t10, zero), wxHi);
      const __m128i bottomLo = Mix16(_mm_unpacklo_epi8(t01, zero), _mm_unpacklo_epi8(t11, zero), wxLo);
      const __m128i bottomHi = Mix16(_mm_unpackhi_epi8(t01, zero), _mm_unpackhi_epi8(t11, zero), wxHi);
      lo = Mix16(topLo, bottomLo, wyLo);
      hi = Mix16(topHi, bottomHi, wyHi);
    }
    if constexpr (kTint == Tint::Uniform) {
      lo = Scale16(lo, uniform);
      hi = Scale16(hi, uniform);
    } else if constexpr (kTint == Tint::PerChannel) {
      lo = Scale16(lo, tintBoth);
      hi = Scale16(hi, tintBoth);
    }

    if constexpr (kTint == Tint::None && kBilinear) {
      // Opaque texels mix to opaque pixels, which cover what is there.
      const __m128i alpha = _mm_set1_epi32(static_cast<int>(0xFF000000u));
      const __m128i all = _mm_and_si128(_mm_and_si128(t00, t10), _mm_and_si128(t01, t11));
      if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(all, alpha), alpha)) == 0xFFFF) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(lo, hi));
        continue;
      }
    }

    const __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out));
    lo = Over16(lo, _mm_unpacklo_epi8(dst, zero));
    hi = Over16(hi, _mm_unpackhi_epi8(dst, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(lo, hi));
  }
  u += i * span.du;
  if constexpr (kReach != Reach::InsideLevel) v += i * span.dv;
  return i;
}

#endif

using SpanFunction = void (*)(const Span&, const Sampler&);

template <bool kTextured, bool kBilinear, Reach kReach>
SpanFunction PickTint(Tint tint) {
  switch (tint) {
    case Tint::None: return &FillSpan<kTextured, kBilinear, Tint::None, kReach>;
    case Tint::Uniform: return &FillSpan<kTextured, kBilinear, Tint::Uniform, kReach>;
    case Tint::PerChannel: return &FillSpan<kTextured, kBilinear, Tint::PerChannel, kReach>;
    case Tint::Varying: return &FillSpan<kTextured, kBilinear, Tint::Varying, kReach>;
  }
  return &FillSpan<kTextured, kBilinear, Tint::Varying, kReach>;
}

template <bool kBilinear>
SpanFunction PickReach(Tint tint, Reach reach) {
  switch (reach) {
    case Reach::Clamped: return PickTint<true, kBilinear, Reach::Clamped>(tint);
    case Reach::Inside: return PickTint<true, kBilinear, Reach::Inside>(tint);
    case Reach::InsideLevel: return PickTint<true, kBilinear, Reach::InsideLevel>(tint);
  }
  return PickTint<true, kBilinear, Reach::Clamped>(tint);
}

}  // namespace

std::uint32_t SoftwareRasterizer::Premultiply(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
  const auto scale = [a](std::uint32_t c) { return (c * a + 127) / 255; };
  return scale(r) | (scale(g) << 8) | (scale(b) << 16) | (std::uint32_t{a} << 24);
}

void SoftwareRasterizer::FillTriangle(const Frame& frame, const Box& clip, const Box& window,
                                      const PremultipliedPixels* texture, bool bilinear, const Corner& a,
                                      const Corner& b, const Corner& c) {
  const Corner corners[3] = {a, b, c};
  FillPolygon(frame, clip, window, texture, bilinear, corners, 3);
}

void SoftwareRasterizer::FillPolygon(const Frame& frame, const Box& clip, const Box& window,
                                     const PremultipliedPixels* texture, bool bilinear, const Corner* corners,
                                     int count) {
  const Box box{std::max(clip.x0, 0), std::max(clip.y0, 0), std::min(clip.x1, frame.width),
                std::min(clip.y1, frame.height)};
  const Box written{std::max(box.x0, window.x0), std::max(box.y0, window.y0), std::min(box.x1, window.x1),
                    std::min(box.y1, window.y1)};
  if (written.x0 >= written.x1 || written.y0 >= written.y1 || count < 3 || count > 4) return;
  if (texture && (texture->width <= 0 || texture->height <= 0)) return;

  float xMin = corners[0].x, xMax = corners[0].x, yMin = corners[0].y, yMax = corners[0].y;
  for (int i = 1; i < count; ++i) {
    xMin = std::min(xMin, corners[i].x);
    xMax = std::max(xMax, corners[i].x);
    yMin = std::min(yMin, corners[i].y);
    yMax = std::max(yMax, corners[i].y);
  }
  // Far from every pixel centre that may be written (a pixel's margin
  // leaves rounding along the edges no say): nothing to set up.
  if (xMax < static_cast<float>(written.x0) - 1.0f || xMin > static_cast<float>(written.x1) + 1.0f ||
      yMax < static_cast<float>(written.y0) - 1.0f || yMin > static_cast<float>(written.y1) + 1.0f) {
    return;
  }

  const Corner& a = corners[0];
  const Corner& b = corners[1];
  const Corner& c = corners[2];
  const float x10 = b.x - a.x, y10 = b.y - a.y, x20 = c.x - a.x, y20 = c.y - a.y;
  const float area = x10 * y20 - x20 * y10;
  if (std::fabs(area) < kMinArea || !std::isfinite(area)) return;
  const float inverseArea = 1.0f / area;

  bool sameColor = true;
  for (int i = 1; i < count; ++i) sameColor = sameColor && corners[i].color == a.color;
  if (sameColor && a.color == 0) return;  // fully transparent: nothing to add
  Tint tint = Tint::Varying;
  if (sameColor) {
    const std::uint32_t k = a.color >> 24;
    const std::uint32_t grey = k | (k << 8) | (k << 16) | (k << 24);
    tint = a.color == 0xFFFFFFFFu ? Tint::None : a.color == grey ? Tint::Uniform : Tint::PerChannel;
    if (!texture) tint = Tint::None;  // the colour is the source itself
  }

  Gradient gu = MakeGradient(a.u, b.u, c.u, x10, y10, x20, y20, inverseArea);
  Gradient gv = MakeGradient(a.v, b.v, c.v, x10, y10, x20, y20, inverseArea);
  Gradient channel[4];
  if (tint == Tint::Varying) {
    for (int k = 0; k < 4; ++k) {
      channel[k] = MakeGradient(Channel(a.color, 8 * k), Channel(b.color, 8 * k), Channel(c.color, 8 * k), x10, y10,
                                x20, y20, inverseArea);
    }
  }

  float uScale = 1.0f, vScale = 1.0f;
  const PremultipliedPixels* level = texture;
  if (texture && bilinear) {
    const float stretch = std::max(std::hypot(gu.dx, gv.dx), std::hypot(gu.dy, gv.dy));
    if (stretch >= kNearestFrom) {
      bilinear = false;
      const int wanted = static_cast<int>(std::floor(std::log2(stretch / kNearestFrom)));
      const int n = std::clamp(wanted, 0, texture->LevelCount() - 1);
      if (n > 0) {
        level = &texture->Level(n);
        uScale = static_cast<float>(level->width) / static_cast<float>(texture->width);
        vScale = static_cast<float>(level->height) / static_cast<float>(texture->height);
        gu = {gu.dx * uScale, gu.dy * uScale, gu.at0 * uScale};
        gv = {gv.dx * vScale, gv.dy * vScale, gv.at0 * vScale};
      }
    }
  }

  // One span function for the whole polygon: whether its samples stay
  // within the texture's border is known from its corners.
  const Sampler sampler{level ? level->Origin() : nullptr, level ? level->stride : 0, level ? level->width : 0,
                        level ? level->height : 0};
  const std::int32_t du = ToFixed(gu.dx), dv = ToFixed(gv.dx);
  SpanFunction fill;
  if (!texture) {
    fill = PickTint<false, false, Reach::Clamped>(tint);
  } else {
    float uMin = a.u, uMax = a.u, vMin = a.v, vMax = a.v;
    for (int i = 1; i < count; ++i) {
      uMin = std::min(uMin, corners[i].u);
      uMax = std::max(uMax, corners[i].u);
      vMin = std::min(vMin, corners[i].v);
      vMax = std::max(vMax, corners[i].v);
    }
    uMin *= uScale;
    uMax *= uScale;
    vMin *= vScale;
    vMax *= vScale;
    // The border reaches one texel out; bilinear reads half a texel around
    // the sample, and fixed-point steps drift a little along a span.
    const float slack = bilinear ? 0.4f : 0.9f;
    const bool inside = uMin >= -slack && vMin >= -slack && uMax <= level->width + slack &&
                        vMax <= level->height + slack;
    const Reach reach = !inside ? Reach::Clamped : dv == 0 ? Reach::InsideLevel : Reach::Inside;
    fill = bilinear ? PickReach<true>(tint, reach) : PickReach<false>(tint, reach);
  }

  // Rows are set up each on its own: which of them are written changes none.
  const int rowStart = std::max(written.y0, static_cast<int>(std::ceil(yMin - 0.5f)));
  const int rowEnd = std::min(written.y1, static_cast<int>(std::ceil(yMax - 0.5f)));

  struct Edge {
    float y0, y1, x0, slope;
  };
  Edge edges[4];
  int edgeCount = 0;
  for (int i = 0; i < count; ++i) {
    const Corner& p = corners[i];
    const Corner& q = corners[(i + 1) % count];
    if (p.y == q.y) continue;  // level edges bound no row
    const Corner& upper = p.y < q.y ? p : q;
    const Corner& lower = p.y < q.y ? q : p;
    edges[edgeCount++] = {upper.y, lower.y, upper.x, (lower.x - upper.x) / (lower.y - upper.y)};
  }

  std::int32_t channelSteps[4] = {0, 0, 0, 0};
  if (tint == Tint::Varying) {
    for (int k = 0; k < 4; ++k) channelSteps[k] = ToFixed(channel[k].dx);
  }

  for (int y = rowStart; y < rowEnd; ++y) {
    const float yc = static_cast<float>(y) + 0.5f;
    float left = std::numeric_limits<float>::max(), right = std::numeric_limits<float>::lowest();
    for (int e = 0; e < edgeCount; ++e) {
      const Edge& edge = edges[e];
      if (yc < edge.y0 || yc >= edge.y1) continue;
      const float x = edge.x0 + (yc - edge.y0) * edge.slope;
      left = std::min(left, x);
      right = std::max(right, x);
    }
    // The span starts where the clip starts it; the window only cuts it,
    // its first pixel stepped to as the whole span would step there.
    const int start = std::max(box.x0, static_cast<int>(std::ceil(left - 0.5f)));
    const int x0 = std::max(start, written.x0);
    const int x1 = std::min(written.x1, static_cast<int>(std::ceil(right - 0.5f)));
    if (x0 >= x1) continue;

    const float xc = static_cast<float>(start) + 0.5f;
    const int skipped = x0 - start;
    Span span{frame.pixels + static_cast<std::size_t>(y) * frame.width + x0,
              x1 - x0,
              Stepped(ToFixed(gu.At(xc, yc, a.x, a.y)), du, skipped),
              Stepped(ToFixed(gv.At(xc, yc, a.x, a.y)), dv, skipped),
              du,
              dv,
              a.color,
              {0, 0, 0, 0},
              {channelSteps[0], channelSteps[1], channelSteps[2], channelSteps[3]}};
    if (tint == Tint::Varying) {
      for (int k = 0; k < 4; ++k) {
        span.channels[k] = Stepped(ToFixed(channel[k].At(xc, yc, a.x, a.y)), channelSteps[k], skipped);
      }
    }
    fill(span, sampler);
  }
}

}  // namespace engine
