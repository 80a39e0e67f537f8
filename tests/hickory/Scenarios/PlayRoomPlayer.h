#pragma once

#include <cstddef>

#include "tests/hickory/Scenarios/ClockRoomPlayer.h"

namespace hickory {
class Balloon;
class PlayRoomPage;
}  // namespace hickory

namespace hickory::testing {

// Plays the play room: half hours, and the pin from the bird's beak onto the shown balloon.
class PlayRoomPlayer : public ClockRoomPlayer {
 public:
  explicit PlayRoomPlayer(GameHarness& game) : ClockRoomPlayer(game) {}

  PlayRoomPage& Page() const;
  TimeGamePageBase& Room() const override;
  Balloon& BalloonAt(std::size_t index) const;

  // Drags the pin from where it is onto the balloon shown now.
  void DragPinToShownBalloon();
  // Until balloon `index` has burst.
  bool WaitForBurst(std::size_t index, double maxSeconds = 3.0);
  // One task and its balloon: the questions, the pin brought (and, on the
  // very first visit, shown), the pin on the balloon. False at the first step that fails.
  bool PlayBalloon();
};

}  // namespace hickory::testing
