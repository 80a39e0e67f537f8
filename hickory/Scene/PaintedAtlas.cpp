/*
 * Lays drawn images out in rows on one sheet, uploads the sheet as a single texture and cuts it
 * into named sprites. The places are worked out in a first pass, because the sheet's size is known
 * only once the last piece is placed. The copy and the cutting then read the places by the same
 * index as the pieces, so both lists must keep their order.
 */
#include "hickory/Scene/PaintedAtlas.h"

#include <algorithm>

#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "toolkit/Atlas.h"

namespace hickory {

namespace {
// Clear pixels between pieces, so that filtering never blends neighbours.
constexpr int kGap = 2;
}  // namespace

std::shared_ptr<toolkit::Atlas> PaintedAtlas::Pack(engine::Scene& scene, const std::string& name,
                                                   std::vector<Piece> pieces, int sheetWidth) {
  engine::Renderer* renderer = scene.Service<engine::Renderer>();
  if (!renderer) return nullptr;

  struct Place {
    int x, y;
  };
  std::vector<Place> places;
  places.reserve(pieces.size());
  int x = 0, y = 0, rowHeight = 0;
  for (const Piece& piece : pieces) {
    // A piece wider than the sheet widens it, so a piece at x 0 always fits and the first one
    // never wraps.
    sheetWidth = std::max(sheetWidth, piece.image.Width());
    // Two pieces 300 wide on a 512 sheet: the second would run from 302 to 602, so it starts a new
    // row.
    if (x + piece.image.Width() > sheetWidth) {
      x = 0;
      y += rowHeight + kGap;
      rowHeight = 0;
    }
    places.push_back({x, y});
    x += piece.image.Width() + kGap;
    rowHeight = std::max(rowHeight, piece.image.Height());
  }

  // An empty list still gets a sheet one pixel high.
  engine::Image sheet(sheetWidth, std::max(y + rowHeight, 1));
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const engine::Image& image = pieces[i].image;
    for (int py = 0; py < image.Height(); ++py) {
      for (int px = 0; px < image.Width(); ++px) sheet.SetPixel(places[i].x + px, places[i].y + py, image.PixelAt(px, py));
    }
  }

  auto atlas = std::make_shared<toolkit::Atlas>(name, renderer->CreateTexture(sheet, name));
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    engine::Sprite sprite;
    sprite.name = pieces[i].name;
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
