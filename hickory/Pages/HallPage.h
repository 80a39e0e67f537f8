#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "hickory/Pages/TimeGamePageBase.h"

namespace hickory {

class ClockDoor;
class Elevator;

// The five-minutes room: after each task a drawer opens on a battery, the
// child drags it into any free slot of the lift's battery box, and once every
// battery is in, the lift rises with the cheese.
class HallPage : public TimeGamePageBase {
 public:
  // A battery waits behind its drawer until the drawer has opened.
  static constexpr int kBatteryInDrawerDepth = 5;
  static constexpr int kBatteryOutDepth = 40;

  // --- Scene configuration -------------------------------------------------
  // In the order they are handed out; one task per battery.
  std::vector<engine::Ref<hickory::DraggableObject>> Batteries;
  std::int32_t CurrentBatteryIndex = 0;
  // Drawer i holds battery i.
  std::vector<engine::Ref<ClockDoor>> Doors;
  engine::Ref<hickory::Elevator> Elevator;

  // The hall's lines, hint flag and question line.
  static const RoomLines kLines;

  HallPage();

  void OnNavigatedTo(const std::any& arg) override;
  void OnNavigatedToCompleted() override;

  std::vector<ClockState> GetQuestions() override;
  void SeeCheese() override;
  void OnPressObject(engine::SceneObject& go, bool state) override;
  void OnDragAndDropMode() override;
  void EndTaskAnimation(Callback callback) override;
  void FinalAnimation(Callback endAction) override;
  void OnObjectAtPosition(engine::BoxCollider2D& place) override;

  // Whether the lift's ride of this visit is under way.
  bool IsLiftRising() const { return _ride.IsRunning(); }

  std::string TypeName() const override { return "HallPage"; }

 protected:
  void StopVisit() override;

 private:
  // False, with one error line naming what is short, when the scene cannot
  // stage a visit: no battery, or fewer drawers or slots than batteries.
  bool IsSceneComplete() const;
  void HandOutBattery(std::int32_t index);
  static void SetBatteryDepth(hickory::DraggableObject& battery, int depth);

  engine::RoutineHandle _ride;
  bool _sceneComplete = true;
};

}  // namespace hickory
