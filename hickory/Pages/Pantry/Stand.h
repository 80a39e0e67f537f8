#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"

namespace tovrin {
class DispatcherTimer;
}

namespace hickory {

class Cheese;

// The pantry's four shelves: shows as many pieces on each as the stored
// count says, and blinks a new piece into its place.
class Stand : public engine::Component {
 public:
  using CheeseCallback = std::function<void(Cheese&)>;

  static constexpr int kShelfCount = 4;
  static constexpr engine::Duration kBlinkInterval{300};

  std::int32_t AmountSplash = 6;
  // The pieces shown now.
  std::vector<engine::Ref<Cheese>> Cheeses;
  // The places of each shelf, in filling order; each holds one piece.
  std::vector<engine::Ref<engine::SceneObject>> Shelf1;
  std::vector<engine::Ref<engine::SceneObject>> Shelf2;
  std::vector<engine::Ref<engine::SceneObject>> Shelf3;
  std::vector<engine::Ref<engine::SceneObject>> Shelf4;

  void ShowAllCheese();
  // Stores and blinks in a new piece, then calls back with it. Returns false,
  // and never calls back, when the shelf has no free place or the kind has
  // no shelf: nothing is stored then.
  bool AddCheese(std::int32_t cheeseKind, CheeseCallback callback);

  // Shelf n (1-4); null for any other n.
  const std::vector<engine::Ref<engine::SceneObject>>* Shelf(int n) const;

  std::string TypeName() const override { return "Stand"; }

 private:
  void ShowCheesesOnShelf(const std::vector<engine::Ref<engine::SceneObject>>& shelf, int count);
  void CheeseAnimation(engine::SceneObject& place, CheeseCallback callback);
  void StopAnimation();

  engine::Ref<tovrin::DispatcherTimer> _cheeseAnimation;
};

}  // namespace hickory
