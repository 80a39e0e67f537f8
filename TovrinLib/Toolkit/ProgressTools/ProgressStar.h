#pragma once

#include <string>

#include "TovrinLib/Core/ProgressTools/ProgressItemBase.h"
#include "engine/Ref.h"
#include "toolkit/SpriteWidget.h"

namespace engine {
class Animator;
class AudioSource;
}  // namespace engine

namespace tovrin {

// A star of the progress bar: the unlit star behind, the lit one in front.
// A newly reached star pops (its animator's "ZoomInOutAnimation") with its sound.
class ProgressStar : public ProgressItemBase {
 public:
  static constexpr const char* ZoomState = "ZoomInOutAnimation";
  static constexpr const char* UnmarkedSprite = "unmarkedStar";
  static constexpr const char* UnmarkedLastSprite = "unmarkedStar_last";

  engine::Ref<toolkit::SpriteWidget> Background;
  engine::Ref<toolkit::SpriteWidget> Foreground;

  // The unlit star at `depth`, the lit one three above it.
  void SetDepth(int depth);

  void SetFill() override;
  void AnimateFill() override;
  void SetEmpty() override;
  int GetWidth() override;
  int GetHeight() override;

  std::string TypeName() const override { return "ProgressStar"; }

 protected:
  void OnCreate() override;

 private:
  void FindParts();

  engine::Ref<engine::Animator> _animator;
  engine::Ref<engine::AudioSource> _appearingSound;
};

}  // namespace tovrin
