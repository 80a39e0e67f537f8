#pragma once

#include <string_view>

#include "engine/Color.h"
#include "engine/Image.h"
#include "engine/Vector2.h"

namespace engine {
class Font;
}

namespace hickory {

// Paints soft-edged shapes into an image for the art the frame draws in
// code: each shape is a distance field, so edges are anti-aliased over about
// one pixel, and shapes are laid over what is there. Coordinates are image
// pixels from the top-left corner, y down, as the image stores its rows.
class Painter {
 public:
  explicit Painter(engine::Image& image) : _image(image) {}

  void Circle(engine::Vector2 center, float radius, engine::Color color);
  // A ring `width` wide whose outer edge lies at `radius`.
  void Ring(engine::Vector2 center, float radius, float width, engine::Color color);
  void RoundedRect(engine::Vector2 min, engine::Vector2 max, float cornerRadius, engine::Color color);
  // A stroke with round ends.
  void Line(engine::Vector2 from, engine::Vector2 to, float width, engine::Color color);
  void Triangle(engine::Vector2 a, engine::Vector2 b, engine::Vector2 c, engine::Color color);
  // A five-pointed star, point up, its tips at `outerRadius` and its notches at `innerRadius`.
  void Star(engine::Vector2 center, float outerRadius, float innerRadius, engine::Color color);
  // Top to bottom, over the whole image.
  void VerticalGradient(engine::Color top, engine::Color bottom);
  // One line of text in `color`, its box centred on `center`.
  void Text(const engine::Font& font, std::string_view text, engine::Vector2 center, engine::Color color);

 private:
  template <typename Distance>
  void Fill(engine::Vector2 min, engine::Vector2 max, engine::Color color, Distance distance);
  void Blend(int x, int y, engine::Color color, float coverage);

  engine::Image& _image;
};

}  // namespace hickory
