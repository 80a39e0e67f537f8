#pragma once

#include <memory>
#include <string>

namespace engine {

enum class TextureFilter { Linear, Point };

// Pixels that live with the renderer, ready to draw. Made from an Image by
// Renderer::CreateTexture and shared (std::shared_ptr) by the sprites and
// widgets that show it; freed when the last of them lets go. A texture made
// from an empty image is empty: it has no size, and quads using it draw nothing.
//
// Width() and Height() are the picture's own size, which sprite rectangles
// and widget sizes are measured in, even when the texture keeps fewer pixels
// (a picture decoded at reduced detail): texture coordinates run from 0 to 1
// over the picture either way.
class Texture : public std::enable_shared_from_this<Texture> {
 public:
  virtual ~Texture() = default;
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int Width() const { return _width; }
  int Height() const { return _height; }
  bool Empty() const { return _width == 0 || _height == 0; }

  const std::string& Name() const { return _name; }

  TextureFilter Filter() const { return _filter; }
  void SetFilter(TextureFilter filter) {
    _filter = filter;
    ApplyFilter();
  }

 protected:
  Texture(int width, int height, std::string name) : _width(width), _height(height), _name(std::move(name)) {}
  virtual void ApplyFilter() {}

 private:
  int _width = 0;
  int _height = 0;
  std::string _name;
  TextureFilter _filter = TextureFilter::Linear;
};

}  // namespace engine
