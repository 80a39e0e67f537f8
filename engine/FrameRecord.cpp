/*
 * Records a frame's geometry and compares it with another record to find the pixel areas that
 * differ. AddBatch appends batches with their indices shifted into the record's own numbering.
 * SameAs asks for full equality, while ChangedAreas needs equal batches and indices and then
 * compares triangles corner by corner. The rectangles it finds are merged by Include into a short,
 * disjoint list.
 */
#include "engine/FrameRecord.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace engine {

namespace {

// Empty spans skip memcmp, whose pointers must not be null even for zero bytes. Comparing bytes
// also makes 0.0 and -0.0 differ, which at worst marks an unchanged vertex as changed.
bool SameVertices(std::span<const Vertex> a, std::span<const Vertex> b) {
  static_assert(sizeof(Vertex) == 2 * sizeof(Vector2) + sizeof(Color32), "vertices have no padding to compare");
  // Bytes, not values: a vertex at NaN stays the same vertex.
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size_bytes()) == 0);
}

// Areas closer than this are drawn as one: each area drawn walks every
// triangle of the frame, which costs more than a few pixels more.
constexpr int kAreaGap = 16;
// More areas than this are merged into fewer, larger ones.
constexpr std::size_t kMaxAreas = 16;

using Area = FrameRecord::Area;

// The smallest rectangle around both, which may take in pixels that belong to neither. x1 and y1
// are exclusive.
Area Union(const Area& a, const Area& b) {
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

// The cast widens the first factor, so the multiplication itself is done in 64 bits.
long long Size(const Area& a) { return static_cast<long long>(a.x1 - a.x0) * (a.y1 - a.y0); }

// True when the gap is below kAreaGap on both axes: x ranges 0..10 and 25..30 are near, 0..10 and
// 26..30 are not.
bool Near(const Area& a, const Area& b) {
  return a.x0 < b.x1 + kAreaGap && b.x0 < a.x1 + kAreaGap && a.y0 < b.y1 + kAreaGap && b.y0 < a.y1 + kAreaGap;
}

// Adds `area` to disjoint `areas`, which stay disjoint: it takes in every
// one near it, and the list grows no longer than kMaxAreas.
void Include(std::vector<Area>& areas, Area area) {
  // A grown area may have come near others that were clear of it before, so the search starts over
  // after each merge. It ends because each merge takes one area off the list.
  for (;;) {
    const auto near = std::find_if(areas.begin(), areas.end(), [&](const Area& other) { return Near(area, other); });
    if (near != areas.end()) {
      area = Union(area, *near);
      *near = areas.back();
      // The last area has filled the hole; order is of no account here, since ChangedAreas sorts
      // at the end.
      areas.pop_back();
      continue;
    }
    // Checked before the push, so a full list first gives up one area and never exceeds the limit.
    if (areas.size() < kMaxAreas) break;
    // Into the one that grows least.
    const auto closest = std::min_element(areas.begin(), areas.end(), [&](const Area& a, const Area& b) {
      return Size(Union(a, area)) - Size(a) < Size(Union(b, area)) - Size(b);
    });
    area = Union(area, *closest);
    *closest = areas.back();
    areas.pop_back();
  }
  areas.push_back(area);
}

bool SameBatch(const FrameRecord::Batch& a, const FrameRecord::Batch& b) {
  // The filter is the one recorded with the batch, so a later change on the texture shows as a
  // difference. A batch whose texture has gone matches nothing, not even itself: an equal pointer
  // could belong to a new texture at a reused address.
  return a.texture == b.texture && a.filter == b.filter && a.clip == b.clip && a.firstIndex == b.firstIndex &&
         a.indexCount == b.indexCount && !a.TextureGone() && !b.TextureGone();
}

}  // namespace

void FrameRecord::Clear() {
  _vertices.clear();
  _indices.clear();
  _batches.clear();
  _held.clear();
}

void FrameRecord::AddBatch(const DrawList::Batch& batch, std::span<const std::int32_t> indices, std::int32_t base,
                           std::shared_ptr<const void> hold) {
  Batch kept;
  kept.texture = batch.texture;
  if (batch.texture) {
    kept.watched = batch.texture->weak_from_this();
    // A texture not managed by a shared_ptr yields an expired watcher from the start; this flag
    // tells that apart from one that was freed later.
    kept.owned = !kept.watched.expired();
    kept.filter = batch.texture->Filter();
  }
  kept.clip = batch.clip;
  kept.firstIndex = static_cast<std::uint32_t>(_indices.size());
  kept.indexCount = static_cast<std::uint32_t>(indices.size());
  // With a base of 100, the indices 0, 1, 2 are stored as 100, 101, 102. The matching vertices are
  // not added here.
  for (const std::int32_t i : indices) _indices.push_back(base + i);
  _batches.push_back(std::move(kept));
  _held.push_back(std::move(hold));
}

void FrameRecord::CopyForComparison(const FrameRecord& from) {
  _vertices = from._vertices;
  _indices = from._indices;
  _batches = from._batches;
  _held.clear();
  // Empty holders keep _held as long as _batches without keeping anything alive for a mere
  // comparison.
  _held.resize(_batches.size());
}

bool FrameRecord::SameAs(const FrameRecord& other) const {
  // The four-iterator form of std::equal also compares lengths, so a record that is a prefix of
  // the other is not the same.
  return std::equal(_batches.begin(), _batches.end(), other._batches.begin(), other._batches.end(), SameBatch) &&
         std::equal(_indices.begin(), _indices.end(), other._indices.begin(), other._indices.end()) &&
         SameVertices(_vertices, other._vertices);
}

bool FrameRecord::ChangedAreas(const FrameRecord& shown, int width, int height, std::vector<Area>& areas) const {
  areas.clear();
  if (_vertices.size() != shown._vertices.size() ||
      !std::equal(_batches.begin(), _batches.end(), shown._batches.begin(), shown._batches.end(), SameBatch) ||
      !std::equal(_indices.begin(), _indices.end(), shown._indices.begin(), shown._indices.end())) {
    // Triangles can be paired up only when both records have the same structure. False therefore
    // comes with an empty list and says nothing about where the change is, while true with an
    // empty list means no change within the frame.
    return false;
  }
  const auto differs = [&](std::int32_t i) {
    const auto at = static_cast<std::size_t>(i);
    return std::memcmp(&_vertices[at], &shown._vertices[at], sizeof(Vertex)) != 0;
  };
  const Area frame{0, 0, width, height};
  const float frameHeight = static_cast<float>(height);
  for (std::size_t t = 0; t + 2 < _indices.size(); t += 3) {
    const std::int32_t* corner = &_indices[t];
    // Corners shared through equal indices are compared in place. The batch's clip is not
    // considered, so an area may be larger than what is visibly different.
    if (!differs(corner[0]) && !differs(corner[1]) && !differs(corner[2])) continue;
    // Where the triangle was, and where it is.
    for (const FrameRecord* record : {this, &shown}) {
      float left = std::numeric_limits<float>::max(), right = std::numeric_limits<float>::lowest();
      float low = left, high = right;
      for (int k = 0; k < 3; ++k) {
        const Vector2& at = record->_vertices[static_cast<std::size_t>(corner[k])].position;
        left = std::min(left, at.x);
        right = std::max(right, at.x);
        low = std::min(low, at.y);
        high = std::max(high, at.y);
      }
      if (!std::isfinite(left) || !std::isfinite(right) || !std::isfinite(low) || !std::isfinite(high)) {
        Include(areas, frame);
        continue;
      }
      // Rows run down from the top; a pixel more on each side leaves rounding no say.
      const auto pixel = [](float at, int limit) {
        // Clamping comes before the cast because converting a float outside int's range is
        // undefined. The limits reach one pixel beyond the frame, so a triangle wholly outside
        // ends up empty: at width 100, x from 200 to 300 gives 100..100.
        return static_cast<int>(std::clamp(at, -1.0f, static_cast<float>(limit) + 1.0f));
      };
      // At height 100, y from 10.5 to 20.2 becomes rows 79..90 after the flip and 78..91 with the
      // margin.
      const Area around{std::max(0, pixel(std::floor(left), width) - 1),
                        std::max(0, pixel(std::floor(frameHeight - high), height) - 1),
                        std::min(width, pixel(std::ceil(right), width) + 1),
                        std::min(height, pixel(std::ceil(frameHeight - low), height) + 1)};
      if (around.x0 < around.x1 && around.y0 < around.y1) Include(areas, around);
    }
  }
  // Top to bottom, then left to right, whatever order the merging left behind.
  std::sort(areas.begin(), areas.end(),
            [](const Area& a, const Area& b) { return a.y0 != b.y0 ? a.y0 < b.y0 : a.x0 < b.x0; });
  return true;
}

}  // namespace engine
