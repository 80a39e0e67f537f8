#include "engine/FrameRecord.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

bool SameVertices(std::span<const Vertex> a, std::span<const Vertex> b) {
  static_assert(sizeof(Vertex) == 2 * sizeof(Vector2) + sizeof(Color32), "vertices have no padding to compare");
  // Bytes, not values: a vertex at NaN stays the same vertex.
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size_bytes()) == 0);
}

bool SameBatch(const FrameRecord::Batch& a, const FrameRecord::Batch& b) {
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
    kept.owned = !kept.watched.expired();
    kept.filter = batch.texture->Filter();
  }
  kept.clip = batch.clip;
  kept.firstIndex = static_cast<std::uint32_t>(_indices.size());
  kept.indexCount = static_cast<std::uint32_t>(indices.size());
  for (const std::int32_t i : indices) _indices.push_back(base + i);
  _batches.push_back(std::move(kept));
  _held.push_back(std::move(hold));
}

void FrameRecord::CopyForComparison(const FrameRecord& from) {
  _vertices = from._vertices;
  _indices = from._indices;
  _batches = from._batches;
  _held.clear();
  _held.resize(_batches.size());
}

bool FrameRecord::SameAs(const FrameRecord& other) const {
  return std::equal(_batches.begin(), _batches.end(), other._batches.begin(), other._batches.end(), SameBatch) &&
         std::equal(_indices.begin(), _indices.end(), other._indices.begin(), other._indices.end()) &&
         SameVertices(_vertices, other._vertices);
}

bool FrameRecord::ChangedRows(const FrameRecord& shown, int height, std::vector<Rows>& rows) const {
  rows.clear();
  if (_vertices.size() != shown._vertices.size() ||
      !std::equal(_batches.begin(), _batches.end(), shown._batches.begin(), shown._batches.end(), SameBatch) ||
      !std::equal(_indices.begin(), _indices.end(), shown._indices.begin(), shown._indices.end())) {
    return false;
  }
  const auto differs = [&](std::int32_t i) {
    const auto at = static_cast<std::size_t>(i);
    return std::memcmp(&_vertices[at], &shown._vertices[at], sizeof(Vertex)) != 0;
  };
  const float frameHeight = static_cast<float>(height);
  for (std::size_t t = 0; t + 2 < _indices.size(); t += 3) {
    const std::int32_t* corner = &_indices[t];
    if (!differs(corner[0]) && !differs(corner[1]) && !differs(corner[2])) continue;
    // Where the triangle was, and where it is.
    for (const FrameRecord* record : {this, &shown}) {
      float low = frameHeight, high = 0.0f;
      for (int k = 0; k < 3; ++k) {
        const float y = record->_vertices[static_cast<std::size_t>(corner[k])].position.y;
        low = std::min(low, y);
        high = std::max(high, y);
      }
      // Rows run down from the top; a row more on each side leaves rounding no say.
      const int y0 = std::max(0, static_cast<int>(std::floor(frameHeight - high)) - 1);
      const int y1 = std::min(height, static_cast<int>(std::ceil(frameHeight - low)) + 1);
      if (y0 < y1) rows.push_back({y0, y1});
    }
  }
  std::sort(rows.begin(), rows.end(), [](const Rows& a, const Rows& b) { return a.y0 < b.y0; });
  std::size_t kept = 0;
  for (const Rows& range : rows) {
    if (kept > 0 && range.y0 <= rows[kept - 1].y1) {
      rows[kept - 1].y1 = std::max(rows[kept - 1].y1, range.y1);
    } else {
      rows[kept++] = range;
    }
  }
  rows.resize(kept);
  return true;
}

}  // namespace engine
