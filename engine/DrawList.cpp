/*
 * Collects vertices and indices in drawing order and groups them into batches as they arrive.
 * BatchFor supplies the open batch for the current texture and clip, and the add functions then
 * append indices and raise its count. A batch's indices are contiguous because only the last batch
 * ever grows.
 */
#include "engine/DrawList.h"

namespace engine {

DrawList::Batch& DrawList::BatchFor(const Texture* texture) {
  if (!_batches.empty()) {
    Batch& last = _batches.back();
    // Joining an earlier batch would change what covers what, so textures A, B, A make three
    // batches.
    if (last.texture == texture && last.clip == _clip) return last;
  }
  Batch batch;
  batch.texture = texture;
  batch.clip = _clip;
  batch.firstIndex = static_cast<std::uint32_t>(_indices.size());
  return _batches.emplace_back(batch);
}

void DrawList::AddQuad(const Texture* texture, const std::array<Vertex, 4>& corners) {
  Batch& batch = BatchFor(texture);
  // Indices count from the start of the whole list: a second quad gets 4, 5, 6, 4, 6, 7.
  const auto base = static_cast<std::int32_t>(_vertices.size());
  _vertices.insert(_vertices.end(), corners.begin(), corners.end());
  // Two triangles on the bottom-left/top-right diagonal; winding does not
  // matter to the renderers, so mirrored quads need nothing special.
  for (const std::int32_t i : {0, 1, 2, 0, 2, 3}) _indices.push_back(base + i);
  batch.indexCount += 6;
}

void DrawList::AddTriangles(const Texture* texture, std::span<const Vertex> vertices,
                            std::span<const std::int32_t> indices) {
  const std::size_t whole = indices.size() - indices.size() % 3;
  // Leaving before BatchFor avoids opening a batch with nothing in it.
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
  // If every triangle was dropped, a newly opened batch goes again; one that was joined still has
  // its earlier indices and stays.
  if (batch.indexCount == 0) _batches.pop_back();
}

void DrawList::Clear() {
  _vertices.clear();
  _indices.clear();
  _batches.clear();
  _clip.reset();
}

}  // namespace engine
