#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "hickory/Pages/RoomLines.h"
#include "hickory/Pages/TimeGamePageBase.h"

namespace hickory {

class CheeseMachine;
class Safe;

// The quarter-hours room: each task is played on the clock in the door of
// the current safe; when it is done the handle turns, the door swings open
// and the child drags the coin inside into the cheese machine. After the last
// coin the machine lights up and drops the cheese.
class SafePage : public TimeGamePageBase {
 public:
  // The coin lies behind its door, and is dragged in front of everything.
  static constexpr int kCoinDepthInSafe = 3;
  static constexpr int kCoinDepthOut = 20;
  // The task after which the mouse remarks on the last coin.
  static constexpr std::int32_t kLastCoinRemarkTask = 2;

  // --- Scene configuration -------------------------------------------------
  std::int32_t IndexCurrentSafe = 0;
  // In playing order; one task per safe.
  std::vector<engine::Ref<hickory::Safe>> Safes;
  engine::Ref<hickory::CheeseMachine> CheeseMachine;

  // The safe room's lines, hint flag and question line.
  static const RoomLines kLines;

  SafePage();

  void OnNavigatedTo(const std::any& arg) override;
  void OnNavigatedToCompleted() override;

  void OnDragAndDropMode() override;
  std::vector<ClockState> GetQuestions() override;
  void SeeCheese() override;
  void OnPressObject(engine::SceneObject& go, bool state) override;
  void EndTaskAnimation(Callback callback) override;
  void FinalAnimation(Callback endAction) override;
  void OnObjectAtPosition(engine::BoxCollider2D& place) override;

  hickory::Safe* CurrentSafe() const;
  // What the scene lacks for a visit ("Safe 2 has no clock"), if anything.
  std::optional<std::string> SceneFault() const;

  std::string TypeName() const override { return "SafePage"; }

 protected:
  void StopVisit() override;

 private:
  void MakeCurrent(std::int32_t index);
  void SetCoinDepth(hickory::Safe& safe, int depth);
};

}  // namespace hickory
