#pragma once

#include <memory>
#include <string>

#include "engine/Sprite.h"
#include "toolkit/Atlas.h"
#include "toolkit/Widget.h"

namespace toolkit {

// Shows one sprite of an atlas, stretched to the widget's size. Mirrored or
// flipped sprites are widgets with a negative scale on their object.
class SpriteWidget : public Widget {
 public:
  enum class Type {
    Simple,  // the whole sprite over the whole widget
    Sliced,  // the sprite's borders keep their pixel size, the middle stretches
    Filled,  // only the left FillAmount of the sprite, as a progress bar fills
  };

  const std::shared_ptr<const Atlas>& GetAtlas() const { return _atlas; }
  void SetAtlas(std::shared_ptr<const Atlas> atlas);

  const std::string& SpriteName() const { return _spriteName; }
  // A name the atlas does not have draws nothing, with one warning per name.
  void SetSpriteName(std::string name);

  // The sprite shown, or null when there is none.
  const engine::Sprite* GetSprite() const;

  Type SpriteType() const { return _type; }
  void SetSpriteType(Type type);

  float FillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount);

  // Sizes the widget to the sprite's pixels.
  void MakePixelPerfect() override;

 protected:
  void Fill(WidgetGeometry& geometry) override;
  std::uint64_t SourceVersion() const override { return _atlas ? _atlas->Version() : 0; }

 private:
  void WarnIfMissing() const;

  std::shared_ptr<const Atlas> _atlas;
  std::string _spriteName;
  Type _type = Type::Simple;
  float _fillAmount = 1.0f;
  mutable std::string _warnedName;
};

}  // namespace toolkit
