#pragma once

#include "tests/hickory/Scenarios/ClockRoomPlayer.h"

namespace hickory {
class Safe;
class SafePage;
}  // namespace hickory

namespace hickory::testing {

// Plays the safe room: quarter hours on each safe's clock, set with the minute
// hand, and the coin from the open safe into the machine's slot.
class SafePlayer : public ClockRoomPlayer {
 public:
  explicit SafePlayer(GameHarness& game) : ClockRoomPlayer(game) {}

  SafePage& Page() const;
  TimeGamePageBase& Room() const override;
  Safe& CurrentSafe() const;

  // Until the current safe stands open with its coin to take.
  bool WaitForCoin(double maxSeconds = 20.0) { return WaitForItem(maxSeconds); }
  bool WaitForCoinDemonstration(double maxSeconds = 10.0) { return WaitForItemDemonstration(maxSeconds); }
  // Drags the current coin from where it is into the machine's slot.
  void DragCoinToSlot();
  // One task on the current safe and its coin into the machine, letting a
  // first visit's hand show the coin's way first; false at the first step that fails.
  bool PlaySafe();
};

}  // namespace hickory::testing
