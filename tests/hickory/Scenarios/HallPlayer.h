#pragma once

#include <cstddef>
#include <optional>

#include "tests/hickory/Scenarios/ClockRoomPlayer.h"

namespace hickory {
class HallPage;
}

namespace hickory::testing {

// Plays the hall: times to five minutes, set with the minute hand (the hour
// hand follows), and each battery from its open drawer into a slot.
class HallPlayer : public ClockRoomPlayer {
 public:
  explicit HallPlayer(GameHarness& game) : ClockRoomPlayer(game) {}

  HallPage& Page() const;
  TimeGamePageBase& Room() const override;

  // Until the current battery lies in its open drawer, ready to be taken.
  bool WaitForBattery(double maxSeconds = 20.0) { return WaitForItem(maxSeconds); }
  // Drags the current battery from where it lies onto slot `slot` (0 is the top one).
  void DragBatteryToSlot(std::size_t slot);
  // A whole task and its battery, into slot `slot`.
  bool PlayTaskAndFillSlot(std::size_t slot);

 protected:
  bool ItemIsOut() const override;
};

}  // namespace hickory::testing
