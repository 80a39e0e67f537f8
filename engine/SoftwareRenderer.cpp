#include "engine/SoftwareRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "engine/Cores.h"
#include "engine/SoftwareRasterizer.h"

namespace engine {

namespace {

// A thread draws for each this many pixels drawn, up to kMaxBands threads
// (this one among them), each taking kPiecesPerThread pieces on average.
constexpr std::size_t kPixelsPerBand = 128 * 1024;
constexpr std::size_t kMaxBands = 8;
constexpr std::size_t kPiecesPerThread = 4;

// A thousandth of a pixel or of a texel: far below what shows.
constexpr float kSameness = 1e-3f;

bool SameVertex(const Vertex& a, const Vertex& b) {
  return a.position == b.position && a.uv == b.uv && a.color == b.color;
}

bool Near(float a, float b, float tolerance) { return std::fabs(a - b) <= tolerance; }

// d is where a parallelogram on a, b, c puts its fourth corner, in position,
// texture and colour alike (a and c opposite).
bool IsParallelogram(const SoftwareRasterizer::Corner& a, const SoftwareRasterizer::Corner& b,
                     const SoftwareRasterizer::Corner& c, const SoftwareRasterizer::Corner& d) {
  const float texel = kSameness * std::max({1.0f, std::fabs(a.u), std::fabs(a.v), std::fabs(c.u), std::fabs(c.v)});
  if (!Near(a.x + c.x - b.x, d.x, kSameness) || !Near(a.y + c.y - b.y, d.y, kSameness)) return false;
  if (!Near(a.u + c.u - b.u, d.u, texel) || !Near(a.v + c.v - b.v, d.v, texel)) return false;
  if (a.color == b.color && a.color == c.color && a.color == d.color) return true;
  for (int shift = 0; shift < 32; shift += 8) {
    const int ca = (a.color >> shift) & 0xFF, cb = (b.color >> shift) & 0xFF;
    const int cc = (c.color >> shift) & 0xFF, cd = (d.color >> shift) & 0xFF;
    if (std::abs(ca + cc - cb - cd) > 1) return false;
  }
  return true;
}

}  // namespace

SoftwareRenderer::SoftwareRenderer(int width, int height) { Resize(width, height); }

void SoftwareRenderer::Resize(int width, int height) {
  _width = std::max(width, 1);
  _height = std::max(height, 1);
  _pixels.assign(static_cast<std::size_t>(_width) * _height, 0);
  BeginFrame();
}

void SoftwareRenderer::BeginFrame() {
  StartFrame();
  _drawnBatches = 0;
  _clearPending = true;
}

bool SoftwareRenderer::Draws(const Texture& texture, std::shared_ptr<const void>& hold) const {
  const auto* own = dynamic_cast<const SoftwareTexture*>(&texture);
  if (!own || !own->Pixels()) return false;
  hold = own->Pixels();
  return true;
}

std::shared_ptr<Texture> SoftwareRenderer::CreateTexture(const Image& image, std::string_view name,
                                                         std::optional<PictureSize> sourceSize) {
  if (image.Empty()) return std::make_shared<SoftwareTexture>(nullptr, std::string(name));
  ++_texturesCreated;
  ++_stats.texturesCreated;
  return std::make_shared<SoftwareTexture>(std::make_shared<const PremultipliedPixels>(PremultipliedPixels::From(image)),
                                           std::string(name), TextureSize(image, sourceSize));
}

std::shared_ptr<Texture> SoftwareRenderer::CreateTexture(Image&& image, std::string_view name,
                                                         std::optional<PictureSize> sourceSize) {
  if (image.Empty()) return std::make_shared<SoftwareTexture>(nullptr, std::string(name));
  ++_texturesCreated;
  ++_stats.texturesCreated;
  const PictureSize size = TextureSize(image, sourceSize);
  return std::make_shared<SoftwareTexture>(
      std::make_shared<const PremultipliedPixels>(PremultipliedPixels::From(std::move(image))), std::string(name), size);
}

void SoftwareRenderer::Finish() { FinishInto({}); }

void SoftwareRenderer::FinishInto(const Target& target) {
  const bool draw = _clearPending || _drawnBatches < Frame().Batches().size();
  if (!draw && !target.pixels) return;
  const Area whole{0, 0, _width, _height};
  DrawAndCopy(target, std::span<const Area>(&whole, 1), draw);
}

void SoftwareRenderer::FinishAreasInto(const Target& target, std::span<const Area> areas) {
  DrawAndCopy(target, areas, true);
}

void SoftwareRenderer::DrawAndCopy(const Target& target, std::span<const Area> areas, bool draw) {
  // Pieces of rows are drawn side by side on a few threads: each piece sees
  // every batch in order, so every pixel is drawn exactly as on one thread.
  // Small frames and changes are drawn on this thread alone: waking others
  // costs more.
  std::size_t total = 0;
  for (const Area& area : areas) total += static_cast<std::size_t>(area.y1 - area.y0) * (area.x1 - area.x0);
  const std::size_t threads =
      std::max<std::size_t>(1, std::min({total / kPixelsPerBand, static_cast<std::size_t>(AvailableCores()), kMaxBands}));
  // Several pieces a thread, taken as threads come free: a thread with more
  // to draw, or one the system keeps waiting, holds the others up less.
  const std::size_t wanted = threads == 1 ? 1 : threads * kPiecesPerThread;
  _pieces.clear();
  for (const Area& area : areas) {
    const int rows = area.y1 - area.y0;
    const std::size_t pixels = static_cast<std::size_t>(rows) * (area.x1 - area.x0);
    if (pixels == 0) continue;
    const int count = static_cast<int>(std::clamp<std::size_t>(wanted * pixels / total, 1, static_cast<std::size_t>(rows)));
    for (int i = 0; i < count; ++i) {
      const int from = area.y0 + static_cast<int>(static_cast<long long>(rows) * i / count);
      const int to = area.y0 + static_cast<int>(static_cast<long long>(rows) * (i + 1) / count);
      _pieces.push_back({area.x0, from, area.x1, to});
    }
  }
  if (draw && _pieces.size() > 1) MeasureBatches();
  const std::span<const Bounds> bounds = draw && _pieces.size() > 1 ? std::span<const Bounds>(_bounds) : std::span<const Bounds>();
  auto piece = [&](int i) {
    const Area& area = _pieces[static_cast<std::size_t>(i)];
    if (draw) DrawArea(area, bounds);
    if (target.pixels) CopyArea(area, target);
  };
  _bands.Run(static_cast<int>(_pieces.size()), static_cast<unsigned>(threads - 1), piece);

  _clearPending = false;
  _drawnBatches = Frame().Batches().size();
}

void SoftwareRenderer::MeasureBatches() {
  const FrameRecord& record = Frame();
  const std::span<const Vertex> vertices = record.Vertices();
  const std::span<const std::int32_t> indices = record.Indices();
  const float height = static_cast<float>(_height);
  _bounds.clear();
  for (const FrameRecord::Batch& batch : record.Batches()) {
    // Vertices that are not finite draw nothing: their triangles have no area.
    Bounds bounds{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                  std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (std::uint32_t i = 0; i < batch.indexCount; ++i) {
      const Vector2& at = vertices[static_cast<std::size_t>(indices[batch.firstIndex + i])].position;
      if (!std::isfinite(at.x) || !std::isfinite(at.y)) continue;
      bounds.x0 = std::min(bounds.x0, at.x);
      bounds.x1 = std::max(bounds.x1, at.x);
      bounds.y0 = std::min(bounds.y0, height - at.y);
      bounds.y1 = std::max(bounds.y1, height - at.y);
    }
    _bounds.push_back(bounds);
  }
}

void SoftwareRenderer::CopyArea(const Area& area, const Target& target) const {
  const std::size_t width = static_cast<std::size_t>(_width);
  const std::size_t columns = static_cast<std::size_t>(area.x1 - area.x0);
  for (int y = area.y0; y < area.y1; ++y) {
    const std::uint32_t* from = _pixels.data() + static_cast<std::size_t>(y) * width + area.x0;
    auto* to = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target.pixels) +
                                                static_cast<std::ptrdiff_t>(y) * target.pitch) +
               area.x0;
    if (target.order == ChannelOrder::Rgba) {
      std::memcpy(to, from, columns * sizeof(std::uint32_t));
      continue;
    }
    // Red and blue change places; green and alpha stay.
    for (std::size_t x = 0; x < columns; ++x) {
      const std::uint32_t w = from[x];
      to[x] = (w & 0xFF00FF00u) | ((w & 0xFFu) << 16) | ((w >> 16) & 0xFFu);
    }
  }
}

void SoftwareRenderer::DrawArea(const Area& area, std::span<const Bounds> bounds) {
  if (area.x0 >= area.x1 || area.y0 >= area.y1) return;
  if (_clearPending) {
    const Color32 c = Color32::From(ClearColor());
    const std::uint32_t clear = SoftwareRasterizer::Premultiply(c.r, c.g, c.b, c.a);
    for (int y = area.y0; y < area.y1; ++y) {
      const auto row = _pixels.begin() + static_cast<std::ptrdiff_t>(y) * _width;
      std::fill(row + area.x0, row + area.x1, clear);
    }
  }
  const std::span<const FrameRecord::Batch> batches = Frame().Batches();
  for (std::size_t i = _drawnBatches; i < batches.size(); ++i) {
    if (!bounds.empty()) {
      // A pixel is drawn when its centre lies inside; a pixel's margin leaves rounding no say.
      const Bounds& lies = bounds[i];
      if (lies.x1 < static_cast<float>(area.x0) - 1.0f || lies.x0 > static_cast<float>(area.x1) + 1.0f ||
          lies.y1 < static_cast<float>(area.y0) - 1.0f || lies.y0 > static_cast<float>(area.y1) + 1.0f) {
        continue;
      }
    }
    Draw(i, area);
  }
}

void SoftwareRenderer::Draw(std::size_t index, const Area& area) {
  const FrameRecord& record = Frame();
  const FrameRecord::Batch& batch = record.Batches()[index];
  // Spans are cut where a whole frame cuts them, by the clip alone; the
  // area only chooses the pixels written.
  SoftwareRasterizer::Box box{0, 0, _width, _height};
  if (batch.clip) {
    // Clip rectangles are in submission space (origin bottom-left); rows here
    // run from the top.
    box.x0 = std::max(box.x0, static_cast<int>(std::lround(batch.clip->XMin())));
    box.x1 = std::min(box.x1, static_cast<int>(std::lround(batch.clip->XMax())));
    box.y0 = std::max(box.y0, static_cast<int>(std::lround(_height - batch.clip->YMax())));
    box.y1 = std::min(box.y1, static_cast<int>(std::lround(_height - batch.clip->YMin())));
  }
  const SoftwareRasterizer::Box window{area.x0, area.y0, area.x1, area.y1};
  if (std::max(box.x0, window.x0) >= std::min(box.x1, window.x1) ||
      std::max(box.y0, window.y0) >= std::min(box.y1, window.y1)) {
    return;
  }
  const SoftwareRasterizer::Frame frame{_pixels.data(), _width, _height};
  // The frame holds the pixels of its textures.
  const auto* texture = static_cast<const PremultipliedPixels*>(record.Held(index));
  const bool bilinear = batch.filter == TextureFilter::Linear;
  const std::span<const Vertex> vertices = record.Vertices();
  const float texelsWide = texture ? static_cast<float>(texture->width) : 0.0f;
  const float texelsHigh = texture ? static_cast<float>(texture->height) : 0.0f;
  const float height = static_cast<float>(_height);

  const auto corner = [&](std::int32_t index) {
    const Vertex& v = vertices[static_cast<std::size_t>(index)];
    return SoftwareRasterizer::Corner{v.position.x, height - v.position.y, v.uv.x * texelsWide, v.uv.y * texelsHigh,
                                      SoftwareRasterizer::Premultiply(v.color.r, v.color.g, v.color.b, v.color.a)};
  };
  // Quads come as two triangles sharing a diagonal (DrawList::AddQuad);
  // one that is a parallelogram with its texture and colour laid on it
  // evenly is filled in one pass over its rows.
  const std::int32_t* indices = record.Indices().data() + batch.firstIndex;
  const std::uint32_t count = batch.indexCount - batch.indexCount % 3;
  for (std::uint32_t t = 0; t < count;) {
    const SoftwareRasterizer::Corner a = corner(indices[t]), b = corner(indices[t + 1]), c = corner(indices[t + 2]);
    if (t + 6 <= count) {
      const Vertex& p = vertices[static_cast<std::size_t>(indices[t])];
      const Vertex& q = vertices[static_cast<std::size_t>(indices[t + 2])];
      const Vertex& p2 = vertices[static_cast<std::size_t>(indices[t + 3])];
      const Vertex& q2 = vertices[static_cast<std::size_t>(indices[t + 4])];
      if (SameVertex(p, p2) && SameVertex(q, q2)) {
        const SoftwareRasterizer::Corner d = corner(indices[t + 5]);
        if (IsParallelogram(a, b, c, d)) {
          const SoftwareRasterizer::Corner quad[4] = {a, b, c, d};
          SoftwareRasterizer::FillPolygon(frame, box, window, texture, bilinear, quad, 4);
          t += 6;
          continue;
        }
      }
    }
    SoftwareRasterizer::FillTriangle(frame, box, window, texture, bilinear, a, b, c);
    t += 3;
  }
}

Image SoftwareRenderer::ReadPixels() {
  Finish();
  Image image(_width, _height);
  std::uint8_t* out = image.Pixels().data();
  for (const std::uint32_t word : _pixels) {
    const std::uint32_t a = word >> 24;
    const auto straight = [a](std::uint32_t c) {
      return static_cast<std::uint8_t>(a == 255 ? c : a == 0 ? 0 : std::min<std::uint32_t>(255, (c * 255 + a / 2) / a));
    };
    out[0] = straight(word & 0xFF);
    out[1] = straight((word >> 8) & 0xFF);
    out[2] = straight((word >> 16) & 0xFF);
    out[3] = static_cast<std::uint8_t>(a);
    out += 4;
  }
  return image;
}

}  // namespace engine
