#include "engine/DrawList.h"

namespace engine {

DrawList::Batch& DrawList::BatchFor(const Texture* texture) {
  if (!_batches.empty()) {
    Batch& last = _batches.back();
    if (last.texture == texture && last.clip == _clip) return last;
  }
  Batch batch;
  batch.texture = texture;
  batch.clip = _clip;
  batch.firstIndex = static_cast<std::uint32_t>(_indices.size());
  return _batches.emplace_back(batch);
}

namespace {

// Whether the texture lies on the quad without a quarter turn: corners level
// with each other share their texture coordinate along that axis.
bool TextureFollowsScreenAxes(const std::array<Vertex, 4>& corners) {
  for (int i = 0; i < 4; ++i) {
    for (int j = i + 1; j < 4; ++j) {
      const Vertex& a = corners[i];
      const Vertex& b = corners[j];
      if (a.position.x == b.position.x && a.uv.x != b.uv.x) return false;
      if (a.position.y == b.position.y && a.uv.y != b.uv.y) return false;
    }
  }
  return true;
}

}  // namespace

void DrawList::AddQuad(const Texture* texture, const std::array<Vertex, 4>& corners) {
  Batch& batch = BatchFor(texture);
  const auto base = static_cast<std::int32_t>(_vertices.size());

  // SDL's software renderer turns two triangles that share a diagonal and
  // form an upright rectangle into one rectangle copy, which is fast, but it
  // finds the rectangle only when the shared diagonal runs from the top-left
  // to the bottom-right corner on the screen, and it copies the texture
  // without turning it. So the triangles share that diagonal, and a quad
  // whose texture is turned a quarter (an upright quad rotated by 90 degrees)
  // gets six vertices of its own, which keeps it a pair of triangles.
  int first = 0;
  float lowest = corners[0].position.x - corners[0].position.y;
  for (int i = 1; i < 4; ++i) {
    const float d = corners[i].position.x - corners[i].position.y;
    if (d < lowest) {
      lowest = d;
      first = i;
    }
  }
  const int order[6] = {first, (first + 1) % 4, (first + 2) % 4, first, (first + 2) % 4, (first + 3) % 4};

  if (TextureFollowsScreenAxes(corners)) {
    _vertices.insert(_vertices.end(), corners.begin(), corners.end());
    for (const int i : order) _indices.push_back(base + i);
  } else {
    for (int k = 0; k < 6; ++k) {
      _vertices.push_back(corners[order[k]]);
      _indices.push_back(base + k);
    }
  }
  batch.indexCount += 6;
}

void DrawList::AddTriangles(const Texture* texture, std::span<const Vertex> vertices,
                            std::span<const std::int32_t> indices) {
  const std::size_t whole = indices.size() - indices.size() % 3;
  if (whole == 0) return;
  Batch& batch = BatchFor(texture);
  const auto base = static_cast<std::int32_t>(_vertices.size());
  const auto count = static_cast<std::int32_t>(vertices.size());
  _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
  std::uint32_t added = 0;
  for (std::size_t t = 0; t < whole; t += 3) {
    const std::int32_t a = indices[t], b = indices[t + 1], c = indices[t + 2];
    // A triangle pointing outside its vertices would read someone else's.
    if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
    _indices.insert(_indices.end(), {base + a, base + b, base + c});
    added += 3;
  }
  batch.indexCount += added;
  if (batch.indexCount == 0) _batches.pop_back();
}

void DrawList::Clear() {
  _vertices.clear();
  _indices.clear();
  _batches.clear();
  _clip.reset();
}

}  // namespace engine
