#pragma once

#include <memory>
#include <utility>

#include "engine/Texture.h"

namespace engine {

// What a drawn thing takes its picture from: a main texture that can come
// and go while the thing keeps its identity (a page hands its pictures back
// while it is hidden and takes them again when it shows).
class Material {
 public:
  Material() = default;
  explicit Material(std::shared_ptr<Texture> mainTexture) : _mainTexture(std::move(mainTexture)) {}
  virtual ~Material() = default;
  Material(const Material&) = default;
  Material& operator=(const Material&) = default;

  const std::shared_ptr<Texture>& MainTexture() const { return _mainTexture; }
  void SetMainTexture(std::shared_ptr<Texture> texture) {
    if (texture == _mainTexture) return;
    _mainTexture = std::move(texture);
    OnMainTextureChanged();
  }

 protected:
  virtual void OnMainTextureChanged() {}

 private:
  std::shared_ptr<Texture> _mainTexture;
};

}  // namespace engine
