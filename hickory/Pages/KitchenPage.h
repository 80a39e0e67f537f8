#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Connection.h"
#include "engine/Ref.h"
#include "hickory/Pages/CuckooRoomPageBase.h"

namespace hickory {

class Jar;
class Lock;

// The whole-hours room: after each task the cuckoo bird brings a key, the
// child drags it onto the current lock of the jar, and the lock drops; once
// every lock is open the jar's cover swings aside and shows the cheese.
class KitchenPage : public CuckooRoomPageBase {
 public:
  // --- Scene configuration -------------------------------------------------
  // In the order they are opened; one task per lock.
  std::vector<engine::Ref<hickory::Lock>> ClockLocks;
  std::int32_t IndexCurrentLock = 0;
  engine::Ref<hickory::Jar> Jar;

  // The kitchen's lines, hint flag and question line.
  static const RoomLines kLines;

  KitchenPage();

  void OnNavigatedTo(const std::any& arg) override;
  void OnNavigatedToCompleted() override;

  std::vector<ClockState> GetQuestions() override;
  void SeeCheese() override;
  void FinalAnimation(Callback endAction) override;
  void OnObjectAtPosition(engine::BoxCollider2D& place) override;

  std::string TypeName() const override { return "KitchenPage"; }

 protected:
  void OnStart() override;

 private:
  void PrepareCurrentLock();
  void OnLockOpened();
  hickory::Lock* CurrentLock() const;
};

}  // namespace hickory
