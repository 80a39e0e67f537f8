#pragma once

#include "engine/Component.h"
#include "engine/Rect.h"
#include "engine/SceneObject.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"
#include "toolkit/Panel.h"
#include "toolkit/ProgressBar.h"

namespace toolkit {

// Scrolls the content of the clipping panel on its object: dragging moves
// the panel and its clip offset the other way, so the view stays where it is
// and the content slides through it, kept from leaving a gap at the edges.
// Scroll bars (sliders) show where the view stands.
class ScrollView : public engine::Component {
 public:
  enum class Movement { Horizontal, Vertical, Unrestricted };

  Movement MovementType = Movement::Vertical;
  bool RestrictWithinPanel = true;
  engine::Ref<ProgressBar> HorizontalScrollBar;
  engine::Ref<ProgressBar> VerticalScrollBar;

  // Moves the content by a drag of screen pixels.
  void Drag(engine::Vector2 screenDelta);
  // Moves the content by a distance in the panel's parent units.
  void MoveRelative(engine::Vector2 delta);
  // The widgets below the panel, in the panel's own space.
  engine::Rect Bounds() const;
  // Takes the content back within the view where it left a gap.
  void RestrictWithinBounds();
  void UpdateScrollbars(bool recalculateBounds);

 protected:
  void OnStart() override;

 private:
  Panel* GetPanel() const { return Object().GetComponent<Panel>(); }
  engine::Rect _bounds;
  bool _boundsKnown = false;
};

}  // namespace toolkit
