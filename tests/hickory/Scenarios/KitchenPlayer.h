#pragma once

#include <cstdint>
#include <optional>

#include "tests/hickory/Scenarios/ClockRoomPlayer.h"

namespace hickory {
class KitchenPage;
}

namespace hickory::testing {

// Plays the kitchen: whole hours, and the key from the bird's beak onto the lock.
class KitchenPlayer : public ClockRoomPlayer {
 public:
  explicit KitchenPlayer(GameHarness& game) : ClockRoomPlayer(game) {}

  KitchenPage& Page() const;
  TimeGamePageBase& Room() const override;

  // The hour of the next question, as soon as it is spoken; empty if none
  // comes within `maxSeconds`.
  std::optional<std::uint32_t> WaitForQuestion(double maxSeconds = 40.0);
  // Answers with `hour` o'clock; true when the clock praised it.
  bool Answer(std::uint32_t hour) { return AnswerTime({hour, 0}); }

  // Until the bird is out with the key in its beak.
  bool WaitForKey(double maxSeconds = 20.0) { return WaitForItem(maxSeconds); }
  bool WaitForKeyDemonstration(double maxSeconds = 10.0) { return WaitForItemDemonstration(maxSeconds); }
  // Drags the key from where it is onto the current lock.
  void DragKeyToCurrentLock();
  // Until the current lock lies open on the floor.
  bool WaitForLockOnFloor(std::size_t lock, double maxSeconds = 10.0);
};

}  // namespace hickory::testing
