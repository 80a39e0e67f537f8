#pragma once

#include <climits>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Collider2D.h"
#include "engine/Rect.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Vector2.h"

namespace toolkit {

class Root;
class TouchListener;

// Turns the frame's touches and mouse into the events of the touch listeners
// below the root. A press goes to the front-most collider under the pointer:
// hit-testing runs over the active objects with enabled colliders, front
// (highest panel depth, then widget depth, then later in the tree) to back,
// and a clipping panel hides its colliders outside its region. Colliders
// without a listener still take the press, so a veil over a page blocks it.
class TouchDispatcher {
 public:
  // The pointer id of the mouse; fingers have the engine's ids.
  static constexpr std::int64_t kMouseId = -1;

  explicit TouchDispatcher(Root& root);

  // Reads the scene's input for this frame and raises the events.
  void Dispatch();

  // The front-most object whose collider holds the screen point, or null.
  engine::SceneObject* HitTest(engine::Vector2 screen);

  // Whether the point lies on the object's collider and inside its panels' clipping.
  bool IsOver(const engine::SceneObject& object, engine::Vector2 screen);

  // What the pointer pressed and still holds, or null.
  engine::SceneObject* PressedBy(std::int64_t pointerId) const;

 private:
  struct Pointer {
    std::int64_t id = 0;
    engine::Ref<engine::SceneObject> target;
    bool over = false;
    engine::Vector2 position;
    bool seen = false;  // still reported in this frame
  };

  // A collider under the point's panels, with the order it is drawn in.
  struct Candidate {
    int panelDepth = INT_MIN;
    std::size_t panelOrder = 0;
    int widgetDepth = INT_MIN;
    std::size_t order = 0;
    const engine::Collider2D* collider = nullptr;
    engine::SceneObject* object = nullptr;
  };
  static bool InFrontOf(const Candidate& a, const Candidate& b);

  Pointer* Find(std::int64_t id);
  void Down(std::int64_t id, engine::Vector2 screen);
  void Moved(Pointer& pointer, engine::Vector2 screen);
  void Up(std::int64_t id, engine::Vector2 screen, bool canClick);
  static TouchListener* ListenerOf(const engine::Ref<engine::SceneObject>& target);

  // Returns the highest widget depth below `object` (INT_MIN when none).
  int Visit(engine::SceneObject& object, const engine::Rect* clip, int panelDepth, std::size_t panelOrder);

  Root& _root;
  std::vector<Pointer> _pointers;

  // Hit-test walk state; the list keeps its room from one test to the next.
  engine::Vector2 _screenPoint;
  std::size_t _visited = 0;
  std::size_t _panelsMet = 0;
  std::vector<Candidate> _candidates;
};

}  // namespace toolkit
