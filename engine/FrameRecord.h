#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/DrawList.h"
#include "engine/Rect.h"
#include "engine/Texture.h"
#include "engine/Vertex.h"

namespace engine {

// What a frame draws: the triangles of every list submitted to it, in
// order, with their textures and clips. Renderers draw from it, and keep a
// copy of the frame last shown to tell whether a new frame would show
// anything else.
//
// Textures are watched, not held: a record never keeps a texture alive (the
// resources know a picture is unused by nobody holding it). A texture that
// is gone makes its batch differ from any other, so one made later at the
// same address is never taken for it. What a renderer needs to draw a batch
// later (the software renderer's pixels) it holds with the batch.
class FrameRecord {
 public:
  struct Batch {
    const Texture* texture = nullptr;  // null: untextured
    std::weak_ptr<const Texture> watched;
    bool owned = false;  // a shared_ptr owned the texture: `watched` tells when it goes
    TextureFilter filter = TextureFilter::Linear;
    std::optional<Rect> clip;
    std::uint32_t firstIndex = 0;  // into Indices()
    std::uint32_t indexCount = 0;

    bool TextureGone() const { return owned && watched.expired(); }
  };

  // Empties the record; its storage stays for the next frame.
  void Clear();

  // Appends the list's batches that `accept` takes: it answers whether the
  // renderer draws a texture, and may set what to hold for drawing it.
  // Indices are moved onto the record's vertices.
  template <typename Accept>
  void Add(const DrawList& list, Accept accept) {
    const auto base = static_cast<std::int32_t>(_vertices.size());
    bool copied = false;
    for (const DrawList::Batch& batch : list.Batches()) {
      std::shared_ptr<const void> hold;
      if (batch.indexCount == 0 || !accept(batch.texture, hold)) continue;
      if (!copied) {
        _vertices.insert(_vertices.end(), list.Vertices().begin(), list.Vertices().end());
        copied = true;
      }
      AddBatch(batch, list.Indices().subspan(batch.firstIndex, batch.indexCount), base, std::move(hold));
    }
  }

  // This record's triangles, textures and clips, without what it holds:
  // enough to compare with, nothing to draw from.
  void CopyForComparison(const FrameRecord& from);

  std::span<const Vertex> Vertices() const { return _vertices; }
  std::span<const std::int32_t> Indices() const { return _indices; }
  std::span<const Batch> Batches() const { return _batches; }
  // What the renderer holds for batch i (null when it asked for nothing).
  const void* Held(std::size_t batch) const { return _held[batch].get(); }
  bool Empty() const { return _batches.empty(); }

  // Draws the same: the same triangles, with the same textures (none of
  // them gone), filters and clips.
  bool SameAs(const FrameRecord& other) const;

  // Pixels x0 <= x < x1, y0 <= y < y1 of a frame, counted from its top-left corner.
  struct Area {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;

    bool operator==(const Area&) const = default;
  };
  // Where this record draws otherwise than `shown` on a frame of `width` x
  // `height` pixels: around every triangle that moved or changed, where it
  // was and where it is. The areas never overlap; those near each other are
  // one. False when the two differ in more than their vertices (other
  // batches, triangles, textures or clips): then all of the frame may differ.
  bool ChangedAreas(const FrameRecord& shown, int width, int height, std::vector<Area>& areas) const;

 private:
  void AddBatch(const DrawList::Batch& batch, std::span<const std::int32_t> indices, std::int32_t base,
                std::shared_ptr<const void> hold);

  std::vector<Vertex> _vertices;
  std::vector<std::int32_t> _indices;
  std::vector<Batch> _batches;
  std::vector<std::shared_ptr<const void>> _held;  // one per batch
};

}  // namespace engine
