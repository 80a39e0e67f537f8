#pragma once

#include <array>
#include <optional>

#include "engine/Component.h"
#include "engine/Rect.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "engine/Vector4.h"

namespace engine {
class Scene;
}

namespace toolkit {

// A drawing panel: the widgets below it (down to the next panel) are drawn
// together, in the order of the panel's depth among all panels, with the
// panel's opacity multiplied into theirs, and, when it clips, cut to its
// clip region. Touches outside a clipping panel's region miss its widgets.
class Panel : public engine::Component {
 public:
  enum class Clipping { None, Clip };

  int Depth() const { return _depth; }
  void SetDepth(int depth) { _depth = depth; }

  // Multiplies the opacity of every widget below, nested panels included.
  float Alpha() const { return _alpha; }
  void SetAlpha(float alpha);

  Clipping ClippingMode() const { return _clipping; }
  void SetClipping(Clipping clipping) { _clipping = clipping; }
  bool IsClipping() const { return _clipping == Clipping::Clip; }

  // Centre (x, y) and size (z, w) in the panel's own units.
  engine::Vector4 ClipRegion() const { return _clipRegion; }
  void SetClipRegion(engine::Vector4 region);
  // Moves the region without moving the panel: what a scroll view changes.
  engine::Vector2 ClipOffset() const { return _clipOffset; }
  void SetClipOffset(engine::Vector2 offset) { _clipOffset = offset; }

  // The region that applies: the clip region moved by the offset, or, for a
  // panel that does not clip, the whole screen in the panel's units.
  engine::Vector4 FinalClipRegion() const;
  // Size of the final clip region.
  engine::Vector2 ViewSize() const;
  float Width() const { return ViewSize().x; }
  float Height() const { return ViewSize().y; }

  // Bottom-left, top-left, top-right, bottom-right of the final clip region in world space.
  std::array<engine::Vector3, 4> WorldCorners() const;

  // This panel's clip rectangle on the screen (pixels, origin bottom left),
  // cut by the clipping panels above it; none when nothing clips.
  std::optional<engine::Rect> ScreenClip() const;

  // Asks for the panel's widgets to be built again from scratch at the next draw.
  void MarkForRebuild() { _rebuildRequested = true; }
  bool RebuildRequested() const { return _rebuildRequested; }
  // The draw took the request.
  void ClearRebuildRequest() { _rebuildRequested = false; }

  // One more than the deepest panel of the scene, inactive ones included: a
  // depth that draws above every panel in use.
  static int NextFreeDepth(const engine::Scene& scene);

  // The panel that draws the widget on `object`: the nearest one on it or above it.
  static Panel* Of(const engine::SceneObject& object);

 private:
  int _depth = 0;
  float _alpha = 1.0f;
  Clipping _clipping = Clipping::None;
  engine::Vector4 _clipRegion{0.0f, 0.0f, 300.0f, 200.0f};
  engine::Vector2 _clipOffset;
  bool _rebuildRequested = false;
};

}  // namespace toolkit
