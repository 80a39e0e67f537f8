#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/Rect.h"
#include "engine/Texture.h"
#include "engine/Vertex.h"

namespace engine {

// The triangles of a frame (or of part of it), in drawing order: later ones
// cover earlier ones. The toolkit walks its widgets in depth order, adds
// their quads here and hands the list to Renderer::Submit.
//
// Batching happens as quads are added: a quad with the same texture and clip
// as the one before joins its batch, and each batch is one draw call. Keep
// quads of one texture (one atlas) together to keep the calls few.
//
// Coordinates are those of Vertex: screen pixels, origin bottom-left, y up.
// Textures are borrowed: they must stay alive until the list was submitted.
class DrawList {
 public:
  struct Batch {
    const Texture* texture = nullptr;  // null: untextured, vertex colours only
    std::optional<Rect> clip;          // screen pixels, bottom-left origin
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
  };

  // Clips what is added from now on to `clip` (screen pixels, bottom-left
  // origin); nullopt draws to the whole screen. Nested panels pass the
  // intersection of their rectangles (Rect::Intersection).
  void SetClip(std::optional<Rect> clip) { _clip = clip; }
  const std::optional<Rect>& Clip() const { return _clip; }

  // Corners in order bottom-left, top-left, top-right, bottom-right of the
  // untransformed quad; any affine transform of them (rotated, mirrored,
  // flipped) draws correctly. The four land in Vertices() in that order,
  // as the triangles (0, 1, 2) and (0, 2, 3).
  void AddQuad(const Texture* texture, const std::array<Vertex, 4>& corners);

  // Any triangles: `indices` index into `vertices`, three per triangle.
  // Rectangles go through AddQuad: renderers recognise its quads and draw
  // them faster.
  void AddTriangles(const Texture* texture, std::span<const Vertex> vertices,
                    std::span<const std::int32_t> indices);

  void Clear();
  bool Empty() const { return _indices.empty(); }

  std::span<const Vertex> Vertices() const { return _vertices; }
  std::span<const std::int32_t> Indices() const { return _indices; }
  std::span<const Batch> Batches() const { return _batches; }

 private:
  Batch& BatchFor(const Texture* texture);

  std::vector<Vertex> _vertices;
  std::vector<std::int32_t> _indices;
  std::vector<Batch> _batches;
  std::optional<Rect> _clip;
};

}  // namespace engine
