#pragma once

#include <functional>
#include <string>

#include "TovrinLib/Core/Animations/Storyboard.h"
#include "engine/BoxCollider2D.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Slot.h"
#include "engine/Time.h"
#include "engine/Vector2.h"
#include "toolkit/Widget.h"

namespace hickory {

// The safe room's coin-operated cheese machine. After the last coin the room
// zooms onto it, it lights up, and the cheese drops from its shelf into the tray.
class CheeseMachine : public engine::Component {
 public:
  using Callback = std::function<void()>;

  static constexpr engine::Duration kZoomDuration{750};
  static constexpr engine::Duration kZoomDelay{1000};
  static constexpr engine::Duration kDropDuration{500};

  // --- Scene configuration -------------------------------------------------
  engine::Ref<engine::BoxCollider2D> BoxCollider;
  // The machine as seen in the room, and lit up when zoomed in.
  engine::Ref<engine::SceneObject> SmallLayout;
  engine::Ref<engine::SceneObject> BigLayout;
  // The piece that drops.
  engine::Ref<toolkit::Widget> Cheese;
  // Added to the machine's local position to give the point the zoom centres.
  engine::Vector2 ZoomCenter;
  float ZoomCoeff = 1.0f;
  engine::Vector2 CheeseStartPosition;
  engine::Vector2 CheeseFinalPosition;

  // Back to its small presentation with the cheese on its shelf. Anything it
  // was animating ends here too, so nothing of an earlier visit runs later.
  void Init();
  // After a pause of 1 s, grows `gameLayout` by ZoomCoeff about the machine
  // in 0.75 s, then shows the big presentation and calls back.
  void ZoomIn(engine::SceneObject& gameLayout, Callback callback);
  // The cheese drops into the tray (0.5 s) with its sound, then calls back.
  void DropCheese(Callback callback);

  bool IsZooming() const;
  bool IsDropping() const;
  float DefaultScale() const { return _defaultScale; }

  std::string TypeName() const override { return "CheeseMachine"; }

 protected:
  void OnDisable() override;

 private:
  void OnZoomedIn(const Callback& callback);
  void PlaceCheese(engine::Vector2 at);

  engine::Slot<tovrin::Storyboard> _zoomInAnimation;
  // The page layout's normal scale, read on the first zoom.
  float _defaultScale = 0.0f;
  engine::Slot<tovrin::Storyboard> _dropCheeseAnimation;
};

}  // namespace hickory
