#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "TovrinLib/Core/Animations/Storyboard.h"
#include "engine/Ref.h"
#include "engine/Slot.h"
#include "engine/Vector2.h"
#include "hickory/Pages/CuckooRoomPageBase.h"
#include "hickory/Pages/RoomLines.h"

namespace hickory {

class Balloon;

// The half-hours room: the cheese hangs from a bunch of balloons, shown one
// at a time. After each task the cuckoo bird brings a pin, the child drags it
// onto the shown balloon, which bursts while the next one comes into view;
// when the last balloon has burst the cheese drops.
class PlayRoomPage : public CuckooRoomPageBase {
 public:
  static constexpr engine::Duration kDropDuration{700};
  // The drop starts this far into its course, so it lasts half a second.
  static constexpr engine::Duration kDropBeginTime{200};

  // --- Scene configuration -------------------------------------------------
  // In the order they are shown; one task per balloon.
  std::vector<engine::Ref<hickory::Balloon>> Balloons;
  std::int32_t IndexCurrentBalloon = 0;
  // Where the cheese hangs before the drop.
  engine::Vector2 CheeseSartPosition;
  // Its y is where the dropped cheese lands.
  engine::Vector2 CheeseDownPosition;
  std::int32_t DefaultCheeseDepth = 0;
  // During and after the drop.
  std::int32_t FinalCheeseDepth = 0;

  // The play room's lines, hint flag and question line.
  static const RoomLines kLines;

  PlayRoomPage();

  void OnNavigatedTo(const std::any& arg) override;
  void OnNavigatedToCompleted() override;

  // Three half-hour questions, drawn afresh for each task.
  std::vector<ClockState> GetQuestions() override;
  void SeeCheese() override;
  void FinalAnimation(Callback endAction) override;
  void OnObjectAtPosition(engine::BoxCollider2D& place) override;

  // The cheese is dropping.
  bool IsCheeseDropping() const;

  std::string TypeName() const override { return "PlayRoomPage"; }

 protected:
  void StopVisit() override;

 private:
  void ShowCurrentBalloon();
  hickory::Balloon* CurrentBalloon() const;
  void PlaceCheese(float x, float y);

  engine::Slot<tovrin::Storyboard> _finalAnimation;
};

}  // namespace hickory
