/*
 * Packs pictures into one sheet in two passes: the first finds a place for each piece and so the
 * sheet's height, the second copies the pixels. The texture is made from the finished sheet, and
 * then each piece becomes a named sprite. places and pieces share their indices, so neither may be
 * reordered between the loops.
 */
#include "hickory/Scene/CodeAtlas.h"

#include <algorithm>

#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

namespace hickory {

namespace {

constexpr int kGap = 2;

}  // namespace

std::shared_ptr<toolkit::Atlas> CodeAtlas::Pack(engine::Scene& scene, const std::string& name,
                                                std::vector<Piece> pieces, int width) {
  struct Placed {
    int x, y;
  };
  std::vector<Placed> places;
  int x = 0, y = 0, rowHeight = 0;
  for (const Piece& piece : pieces) {
    // The width is tested without the gap: in a 512 sheet, a 255 wide piece at x 257 just fits. No
    // piece may be wider than the sheet.
    if (x + piece.image.Width() > width) {
      x = 0;
      y += rowHeight + kGap;
      rowHeight = 0;
    }
    places.push_back({x, y});
    x += piece.image.Width() + kGap;
    rowHeight = std::max(rowHeight, piece.image.Height());
  }
  const int height = y + rowHeight;

  // With no pieces the sheet is still one pixel high.
  engine::Image sheet(width, std::max(height, 1));
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const engine::Image& image = pieces[i].image;
    for (int py = 0; py < image.Height(); ++py) {
      for (int px = 0; px < image.Width(); ++px) sheet.SetPixel(places[i].x + px, places[i].y + py, image.PixelAt(px, py));
    }
  }

  auto* renderer = scene.Service<engine::Renderer>();
  auto atlas = std::make_shared<toolkit::Atlas>(name, renderer ? renderer->CreateTexture(sheet, name) : nullptr);
  // Places count from the top: in a sheet 100 high, a 30 high piece placed at 20 gets y 100 - 20 -
  // 30 = 50.
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    engine::Sprite sprite;
    sprite.name = std::move(pieces[i].name);
    // Sprite rectangles count from the sheet's lower-left corner.
    sprite.rect = {static_cast<float>(places[i].x),
                   static_cast<float>(sheet.Height() - places[i].y - pieces[i].image.Height()),
                   static_cast<float>(pieces[i].image.Width()), static_cast<float>(pieces[i].image.Height())};
    sprite.border = pieces[i].border;
    atlas->AddSprite(std::move(sprite));
  }
  return atlas;
}

}  // namespace hickory
