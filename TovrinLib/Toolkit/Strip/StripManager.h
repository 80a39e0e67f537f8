#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "TovrinLib/Core/Strip/StripItemBase.h"
#include "engine/Camera.h"
#include "engine/Connection.h"
#include "engine/Ref.h"
#include "engine/Rigidbody2D.h"
#include "engine/SceneObject.h"
#include "engine/SpringJoint2D.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace tovrin {

class Storyboard;

// Runs a horizontal strip of items that the child scrolls by dragging. The
// strip follows the finger; on release it glides on (0.4 s, quartic ease-out)
// by one item per swipe or by a distance that grows with a fast swipe, and
// snaps the item nearest the reference point onto it. Dragged past its first
// or last item it slows down, and on release a spring pulls it back.
class StripManager : public engine::Component {
 public:
  static constexpr std::size_t QueueCapacity = 50;

  // The row; items are its children. It carries a Rigidbody2D.
  engine::Ref<engine::SceneObject> Strip;
  bool AutoCorrectPosition = true;
  bool BorderControl = true;
  // The springs' own objects stand where they hold the strip's ends.
  engine::Ref<engine::SpringJoint2D> LeftSpring;
  engine::Ref<engine::SpringJoint2D> RightSpring;
  engine::Ref<engine::SceneObject> AutoCorrectingPoint;
  // Divisor from drag pixels to strip units.
  float ScaleCoeffForDrag = 1.0f;
  float DragFactorForOnePosition = 100.0f;
  float MinimumOneSwipeDragFactor = 5.0f;
  float MaximumOneSwipeDragFactor = 60.0f;
  float SenseCoefficient = 0.02f;
  float AnimationTimeInSeconds = 0.4f;
  bool OneItemStep = false;
  // The screen the values above were tuned for.
  engine::Vector2 InitScreenSize{1920.0f, 1200.0f};
  bool IsManipulationsEnabled = true;
  bool AutoLayoutRightSpring = false;
  std::vector<engine::Ref<StripItemBase>> Items;
  // Not set: the scene's main camera.
  engine::Ref<engine::Camera> Camera;

  void AddNewItem(StripItemBase& item);
  // Destroys the strip's children and forgets the items.
  void RemoveAllItems();
  void SetRightSpringLocalPosition(engine::Vector2 position);
  // Lays the items out edge to edge from the strip's origin and wires their events.
  void Redraw();

  // No finger on the screen and the mouse button up.
  static bool NoActualTouches(engine::Scene& scene);

  // --- What the glide is made of, for tests and benchmarks -------------------
  float ScreenCoeff() const { return _screenCoeff; }
  float DragCoeff() const { return _dragCoeff; }
  float BorderSlowCoefficient() const { return _borderSlowCoefficient; }
  const std::deque<float>& DeltaPositions() const { return _deltaPositions; }
  // The factor a release now would move the strip by.
  float ResultDragFactor() const;
  // A release's glide is under way.
  bool IsGliding() const;
  // The item whose world position is nearest the reference point.
  StripItemBase* NearestItem() const;

  std::string TypeName() const override { return "StripManager"; }

 protected:
  void OnCreate() override;
  void OnFixedUpdate() override;

 private:
  void OnItemDrag(const DragEventArgs& args);
  void OnItemPress(const PressEventArgs& args);
  void CheckBorderSprings();
  void ReleaseToPhysics();
  void MoveStrip(float factor);
  engine::Vector3 OneStepPlace(float offset) const;
  engine::Vector3 SnapCorrection(float offset) const;
  void GlideTo(engine::Vector3 place);
  void StopGlide();
  void MakeKinematic();
  std::vector<StripItemBase*> LiveItems() const;
  engine::Rigidbody2D* Body() const { return _cashedRigidbody2D.Get(); }

  float _screenCoeff = 1.0f;
  float _dragCoeff = 1.0f;
  engine::Ref<StripItemBase> _startManipulationItem;
  float _worldRightPosition = 1.0f;
  std::optional<engine::Vector2> _rightSpringLocalPosition;
  engine::Ref<Storyboard> _animatingStoryboard;
  engine::Ref<engine::Rigidbody2D> _cashedRigidbody2D;
  std::deque<float> _deltaPositions;
  float _borderSlowCoefficient = 1.0f;

  // The handlers the items carry; a redraw wires every item once.
  std::vector<engine::Connection> _wiring;
};

}  // namespace tovrin
