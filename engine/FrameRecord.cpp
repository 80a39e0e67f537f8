#include "engine/FrameRecord.h"

#include <algorithm>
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

}  // namespace engine
