#include "hickory/Scene/PageBackground.h"

#include "engine/SceneObject.h"
#include "hickory/DesignSize.h"
#include "hickory/Scene/PageParts.h"
#include "toolkit/Atlas.h"

namespace hickory {

namespace {

// Columns of the picture's own pixels, a little in from its edges.
constexpr float kStripSourcePixels = 4.0f;
constexpr float kStripSourceInset = 6.0f;

void AddEdges(toolkit::Atlas& atlas, const std::string& sprite, const std::string& left, const std::string& right) {
  const engine::Sprite* background = atlas.Find(sprite);
  if (!background || atlas.Find(left)) return;
  const engine::Rect rect = background->rect;
  engine::Sprite leftEdge = *background;
  leftEdge.name = left;
  leftEdge.rect = {rect.x + kStripSourceInset, rect.y, kStripSourcePixels, rect.height};
  engine::Sprite rightEdge = *background;
  rightEdge.name = right;
  rightEdge.rect = {rect.XMax() - kStripSourceInset - kStripSourcePixels, rect.y, kStripSourcePixels, rect.height};
  atlas.AddSprite(std::move(leftEdge));
  atlas.AddSprite(std::move(rightEdge));
}

}  // namespace

void PageBackground::Build(const PageParts& art, engine::SceneObject& layout, const std::string& sprite, int depth) {
  const std::string left = sprite + " left edge";
  const std::string right = sprite + " right edge";
  if (art.Atlas()) AddEdges(*art.Atlas(), sprite, left, right);

  // A soft wall may be drawn with fewer pixels than the design has: it covers the design all the same.
  const int height = static_cast<int>(kDesignSize.y);
  art.SizedSprite(layout, "Background", sprite, {}, depth, static_cast<int>(kDesignSize.x), height);
  const float half = kDesignSize.x * 0.5f;
  const int width = static_cast<int>(kStripWidth);
  // A pixel of overlap, so no seam shows between a strip and the wall.
  art.SizedSprite(layout, "Wall left", left, {-half - kStripWidth * 0.5f + 1.0f, 0.0f}, depth, width, height);
  art.SizedSprite(layout, "Wall right", right, {half + kStripWidth * 0.5f - 1.0f, 0.0f}, depth, width, height);
}

}  // namespace hickory
