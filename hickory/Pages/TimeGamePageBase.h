#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "TovrinLib/Core/Input/Pointer.h"
#include "TovrinLib/Core/Omnikit/IModule.h"
#include "TovrinLib/Core/Animations/Storyboard.h"
#include "TovrinLib/Core/Timer/TimerSlot.h"
#include "TovrinLib/Toolkit/Pages/PageBase.h"
#include "engine/BoxCollider2D.h"
#include "engine/Connection.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Slot.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "hickory/ClockState.h"
#include "hickory/GameConsts.h"
#include "hickory/Pages/GameMode.h"
#include "hickory/Pages/RoomLines.h"
#include "toolkit/SpriteWidget.h"

namespace engine {
class Camera;
class Collider2D;
}  // namespace engine

namespace toolkit {
class TouchListener;
}

namespace tovrin {
class DragHandHint;
class PointerManipulationReporterBase;
}  // namespace tovrin

namespace hickory {

class Clock;
class ClockDoor;
class ClockHint;
class DraggableObject;
class HandHint;
class HickoryTasksManager;
class Mouse;

// The page of the four clock rooms. A visit alternates between setting the
// clock, zoomed in on it (a task of three spoken questions), and dragging the
// room's item to its target, zoomed out; after the last item the cheese is
// revealed and the game moves on to the pantry. Each room supplies its
// questions, voice lines and puzzle through the virtual operations.
//
// Fields keep their scene names: rooms' scene builders fill them.
class TimeGamePageBase : public tovrin::PageBase, public tovrin::IModule {
 public:
  using Callback = std::function<void()>;
  using SpeakAnimation = std::function<void(engine::Duration)>;

  static constexpr std::string_view DefaultIntroSound = GameConsts::SoundIntro;
  static constexpr std::string_view RotateMinutesSound = GameConsts::SoundClockArrowsRotate;
  static constexpr std::string_view RotateHoursSound = GameConsts::SoundClockArrowsRotate2;
  static constexpr std::string_view CorrectTimeSound = GameConsts::SoundSuccessInSettingTime;

  static constexpr engine::Duration kAfterQuestionDelay{3000};
  static constexpr engine::Duration kHintInterval{10000};
  static constexpr engine::Duration kHintMovingTime{2500};
  static constexpr engine::Duration kGreetingPause{700};
  static constexpr engine::Duration kTaskIntroPause{300};
  static constexpr engine::Duration kZoomDuration{750};
  static constexpr engine::Duration kZoomInDelay{1000};
  static constexpr engine::Duration kNextItemLineDelay{400};
  static constexpr engine::Duration kPantryNavigateDelay{1000};
  static constexpr float kItemHintScale = 0.85f;

  // The greeting is said once per run, in whichever clock room comes first.
  static bool NeedHeloIntro;
  // The opening commands of a spoken question, in this order.
  static const std::vector<std::string> QuestionsSoundIntro;

  TimeGamePageBase();
  ~TimeGamePageBase() override;

  // --- Scene configuration -------------------------------------------------
  engine::Ref<hickory::Clock> ActivClock;
  engine::Ref<hickory::ClockDoor> ActivClockDoor;
  std::int32_t CheeseKind = 0;
  // Not above 0: read from GameLayout on the first completed arrival.
  float DefaultScale = 0.0f;
  engine::Ref<hickory::DraggableObject> DraggableObject;
  engine::Ref<engine::SceneObject> GameLayout;
  hickory::GameMode GameMode = hickory::GameMode::Clock;
  engine::Ref<tovrin::NavigationControl> PantryPage;
  std::vector<engine::Ref<engine::BoxCollider2D>> TargetPositions;
  engine::Ref<tovrin::PointerManipulationReporterBase> TouchReporter;
  engine::Ref<toolkit::SpriteWidget> Cheese;
  engine::Ref<hickory::Mouse> Mouse;
  std::shared_ptr<HickoryTasksManager> TasksManager;
  engine::Ref<toolkit::SpriteWidget> RepeatButton;
  engine::Ref<hickory::ClockHint> ClockHint;
  engine::Template HandHintPrefab;
  engine::Ref<engine::SceneObject> HomeButton;
  // May be empty: the hour hand's hint then never shows.
  engine::Ref<tovrin::DragHandHint> HintHand;
  // The room's lines and hint flag.
  RoomLines Lines;

  // --- State -----------------------------------------------------------------
  // The clock of this task, looked up at arrival.
  engine::Ref<hickory::Clock> Clock;
  std::int32_t CurrentQuestionIndex = 0;
  // -1 before the first task of a visit, then 0, 1, 2 ...
  std::int32_t TaskIndex = -1;
  std::int32_t PrevMinutes = 0;
  // The hour the minute hand carries while it is dragged; not wrapped above 11.
  std::int32_t Hours = 0;
  bool IsFirstZoom = true;

  // The questions of the current task.
  const std::vector<ClockState>& Questions() const { return _questions; }
  // The question being asked, if a task is asking one.
  std::optional<ClockState> CurrentQuestion() const;
  std::optional<std::int32_t> ActivPointerId() const { return _activPointerId; }
  tovrin::DispatcherTimer* HintTimer() const;
  HandHint* ItemHandHint() const;

  // --- Lifecycle ---------------------------------------------------------------
  void OnNavigatedTo(const std::any& arg) override;
  void OnNavigatedToCompleted() override;
  void OnNavigatedFrom() override;
  void SetTasksManager(std::shared_ptr<tovrin::TasksManagerBase> tasksManager) override;

  // --- The clock task ------------------------------------------------------------
  void StartTask();
  void AskQuestion();
  // Speaks the current question; `callback` runs 3 s after the speech ends.
  void SoundQuestion(Callback callback = {});
  // What the repeat button does.
  void RepeatQuestion();
  void OnTouchManipulated(tovrin::PointerManipulationReporterBase& sender, const std::vector<tovrin::Pointer>& pointers);
  void HookClockHand(const std::vector<tovrin::Pointer>& pointers, const engine::Camera* mainCamera);
  // Clock angle (clockwise from 3 o'clock, 12 is -90) of a world point about the face's centre.
  float GetTouchAngleOnClock(engine::Vector3 mousePosition) const;
  void OnRotateMinutesHand(float angle);
  void OnRotateHoursHand(float angle);
  bool IsCorrectAnswer() const;
  void SetCorrectTime();
  void RestartHintTimer();
  void StopHintTimer();
  void ShowHint();

  // --- The scene flow -----------------------------------------------------------
  void PlayIntro();
  void HellowIntro(const std::string& defaultIntro, SpeakAnimation speakAnimation, Callback callback);
  void WhereCheeseIntro(const std::string& currentIntro, SpeakAnimation speakAnimation);
  void ZoomIn();
  void ZoomOut();
  void OnDragObject(engine::SceneObject& go, engine::Vector2 delta);
  void CheckPositions(engine::Collider2D& other);
  void ShowAchievements();
  void EndTaskSound();
  void LeftTaskSound(Callback callback);
  void GoToPantry();

  // --- What each room supplies -----------------------------------------------------
  // Its puzzle:
  // Must call `callback` when done.
  virtual void EndTaskAnimation(Callback callback) = 0;
  // Must call `endAction` when done.
  virtual void FinalAnimation(Callback endAction) = 0;
  virtual void OnPressObject(engine::SceneObject& go, bool state) = 0;
  virtual void SeeCheese() = 0;
  virtual void OnDragAndDropMode();
  virtual void OnObjectAtPosition(engine::BoxCollider2D& place);
  // Its questions: by default the task manager's states for the task.
  virtual std::vector<ClockState> GetQuestions();
  // Its lines and hint flag: by default read from `Lines`.
  virtual std::vector<std::string> GetQuestionSoundline(const ClockState& question,
                                                        const std::vector<std::string>& introSounds);
  virtual std::string WhereCheeseSound() { return Lines.WhereCheese; }
  virtual std::string GetDraggableItemSoundName() { return Lines.DraggableItem; }
  virtual std::vector<std::string> LeftDraggableItemsSoundsNames() { return Lines.LeftItems; }
  virtual std::string GetFinalSoundName() { return Lines.Final; }
  virtual std::string GetTaskIntroSoundName() { return Lines.TaskIntro; }
  // Without stored options the hint counts as shown; a room without a flag shows it every visit.
  virtual bool IsDragHintShown();
  virtual void MarkDragHintAsShown();

  std::string TypeName() const override { return "TimeGamePageBase"; }

 protected:
  void OnStart() override;
  void OnUpdate() override;

  // A one-shot timer in `slot` on the page's object that calls `tick` while
  // this page exists, begun; it goes when the page is hidden.
  void StartTimer(tovrin::TimerSlot& slot, engine::Duration interval, Callback tick);

  // Ends everything a visit left running, so that the next arrival starts
  // afresh: timers, storyboards, hand hints, the mouse's speech, the held hand.
  virtual void StopVisit();

 private:
  void EnsureStartTimer();
  void ShowBigClock(bool big);
  void ShowQuestionControls(bool shown);
  void AfterQuestion();
  void SpeakThenZoom(engine::Duration duration);
  void OnZoomInCompleted();
  void OnItemPressed(engine::SceneObject& go, bool state);
  void SubscribeItem();
  // The room's scale and position as the page asks for them, at the fit
  // scale of the screen they were worked out for; ApplyLayout puts them on
  // GameLayout at the fit scale of the screen as it is now.
  void ScaleLayout(float scale);
  void MoveLayout(engine::Vector3 position);
  void ApplyLayout();
  // The fit of GameLayout's scaler follows the screen; the zoom is the page's.
  void FollowScreenSize();
  engine::Duration PlayVoice(const std::string& clip);
  // The point on the face that a screen position lands on, if it is on the face.
  std::optional<engine::Vector3> FacePoint(const tovrin::Pointer& pointer, const engine::Camera* camera) const;

  tovrin::TimerSlot _hintTimer;
  std::optional<std::int32_t> _activPointerId;
  std::vector<ClockState> _questions;
  std::function<void(float)> _rotateHand;
  tovrin::TimerSlot _startTimer;
  tovrin::TimerSlot _introTimer;
  engine::Slot<tovrin::Storyboard> _zoomInAnimation;
  engine::Slot<tovrin::Storyboard> _zoomOutAnimation;
  engine::Ref<toolkit::TouchListener> _draggableObjectEvents;
  // Every item that has the drag and press handlers, with them.
  struct ItemHandlers {
    engine::Ref<toolkit::TouchListener> listener;
    engine::Connection drag;
    engine::Connection press;
  };
  std::vector<ItemHandlers> _subscribedItems;
  engine::Vector3 _gameLayoutLocalPosition;
  float _layoutScale = 0.0f;
  engine::Vector3 _layoutPosition;
  // DefaultScale when the values above were worked out; 0 until they are.
  float _layoutBaseScale = 0.0f;
  static constexpr int kLayoutFollowFrames = 2;
  int _layoutFollowsScreenFrames = 0;
  tovrin::TimerSlot _pantryNavigateDelay;
  tovrin::TimerSlot _firstIntroTimer;
  engine::Ref<HandHint> _hintHint;
  // Starts the mouse's mouth with the first word of a spoken question.
  tovrin::TimerSlot _mouthTimer;
  // Every after-question timer of the visit; each question makes its own.
  std::vector<tovrin::TimerSlot> _questionTimers;

  engine::Connection _touchListener;
  engine::Connection _repeatListener;
  bool _layoutPositionSaved = false;
};

}  // namespace hickory
