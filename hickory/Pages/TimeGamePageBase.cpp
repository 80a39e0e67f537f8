/*
 * Runs a visit to a clock room from arrival to departure. A start timer plays the intro, ZoomIn
 * brings the clock forward, and StartTask fetches questions that AskQuestion goes through until
 * none is left; ZoomOut then leads to dragging an item, and the room's OnObjectAtPosition decides
 * between another ZoomIn and ShowAchievements. Each step is started by a timer, a storyboard's
 * completion or the mouse finishing a line, so StopVisit has to clear all of these to end the
 * chain. TaskIndex and CurrentQuestionIndex say where the visit stands, and the page's zooms reach
 * the layout through ApplyLayout.
 */
#include "hickory/Pages/TimeGamePageBase.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "TovrinLib/Core/Animations/DoubleAnimation.h"
#include "TovrinLib/Core/Animations/Storyboard.h"
#include "TovrinLib/Core/Animations/Vector3Animation.h"
#include "TovrinLib/Core/Application/EntryPointBase.h"
#include "TovrinLib/Core/HandHint/Drag/DragHandHint.h"
#include "TovrinLib/Core/Input/PointerManipulationReporterBase.h"
#include "TovrinLib/Core/Layout/Position.h"
#include "TovrinLib/Core/Pages/NavigationControllerBase.h"
#include "TovrinLib/Core/StandardClassesExtended/SceneObjectExtendetMethods.h"
#include "TovrinLib/Core/Timer/DispatcherTimer.h"
#include "TovrinLib/Toolkit/Layout/Scaler.h"
#include "engine/Bind.h"
#include "engine/Camera.h"
#include "engine/Collider2D.h"
#include "engine/Log.h"
#include "engine/Quaternion.h"
#include "engine/Scene.h"
#include "hickory/Application.h"
#include "hickory/Dial.h"
#include "hickory/DraggableObject.h"
#include "hickory/MediaPlayer.h"
#include "hickory/Mouse.h"
#include "hickory/OptionsProvider.h"
#include "hickory/Pages/ClockModels/Clock.h"
#include "hickory/Pages/ClockModels/ClockDoor.h"
#include "hickory/Pages/ClockModels/ClockHint.h"
#include "hickory/Pages/HandHint.h"
#include "hickory/Pages/PantryNavigationArgs.h"
#include "hickory/TasksManagers/HickoryTasksManager.h"
#include "toolkit/Root.h"
#include "toolkit/ScreenSpace.h"
#include "toolkit/TouchListener.h"
#include "toolkit/UICamera.h"

namespace hickory {

namespace {

// Degrees a hand has to move within one touch report before its turning sound is requested, so a
// resting finger makes no noise.
constexpr float kMinutesSoundAngle = 1.0f;
constexpr float kHoursSoundAngle = 3.0f;
// Where the hour-hand hint presses and lets go, in world units from the face's
// centre, and the glove's fingertip offset.
constexpr float kHintFromRadius = 0.2f;
constexpr float kHintToRadius = 0.4f;
constexpr float kHintOffset = 0.031f;
// Spoken questions start this long after they are asked (the media player's lead).
constexpr engine::Duration kQuestionLead{700};
// From the end of the arrival to the mouse's first line.
constexpr engine::Duration kStartDelay{1000};

tovrin::MediaPlayerBase* Player() { return tovrin::EntryPointBase::MediaPlayer; }

}  // namespace

// Static and therefore shared by all rooms: PlayIntro clears it, and the greeting is not repeated
// in the next room.
bool TimeGamePageBase::NeedHeloIntro = true;

const std::vector<std::string> TimeGamePageBase::QuestionsSoundIntro = {"command_2", "command_3", "command_4",
                                                                        "command_5", "command_6", "command_7"};

TimeGamePageBase::TimeGamePageBase() = default;
TimeGamePageBase::~TimeGamePageBase() = default;

// --- Small helpers ----------------------------------------------------------------

std::optional<ClockState> TimeGamePageBase::CurrentQuestion() const {
  // An index one past the last question is the normal end of a task, and AskQuestion relies on
  // getting nothing back for it.
  if (CurrentQuestionIndex < 0 || static_cast<std::size_t>(CurrentQuestionIndex) >= _questions.size()) {
    return std::nullopt;
  }
  return _questions[static_cast<std::size_t>(CurrentQuestionIndex)];
}

tovrin::DispatcherTimer* TimeGamePageBase::HintTimer() const { return _hintTimer.Get(); }

HandHint* TimeGamePageBase::ItemHandHint() const { return _hintHint.Get(); }

// Replacing the slot's content drops a timer still waiting there, so a slot holds one pending step
// at a time. Callers pass lambdas that capture `this` plainly, so these timers must not outlive
// the page; hence DestroyOnDisable and the clearing in StopVisit.
void TimeGamePageBase::StartTimer(tovrin::TimerSlot& slot, engine::Duration interval, Callback tick) {
  tovrin::DispatcherTimer& timer = slot.Replace(*this, interval, false, [tick = std::move(tick)] {
    if (tick) tick();
  });
  timer.DestroyOnDisable = true;
  timer.Begin();
}

engine::Duration TimeGamePageBase::PlayVoice(const std::string& clip) {
  tovrin::MediaPlayerBase* player = Player();
  // A zero length lets callers that wait for the line go on immediately when there is no player.
  if (!player) return engine::Duration::zero();
  player->LoadSound(clip);
  player->PlaySound(clip, false);
  return player->GetSoundDuration(clip);
}

// Records the wanted scale and leaves the writing to ApplyLayout, so that the same value can be
// applied again after the screen has changed. The base scale is the fit the value was worked out
// for, and it is filled in here only if nothing has set it yet.
void TimeGamePageBase::ScaleLayout(float scale) {
  _layoutScale = scale;
  if (_layoutBaseScale <= 0.0f) _layoutBaseScale = DefaultScale > 0.0f ? DefaultScale : scale;
  ApplyLayout();
}

void TimeGamePageBase::MoveLayout(engine::Vector3 position) {
  _layoutPosition = position;
  ApplyLayout();
}

void TimeGamePageBase::ApplyLayout() {
  if (!GameLayout || _layoutBaseScale <= 0.0f || _layoutScale <= 0.0f) return;
  // Every zoom value is proportional to the fit scale, so a screen that
  // changed (a resized window, a turned phone) keeps the zoom, mid-way too.
  const float ratio = DefaultScale > 0.0f ? DefaultScale / _layoutBaseScale : 1.0f;
  const float scale = _layoutScale * ratio;
  const engine::Vector3 position = _gameLayoutLocalPosition + (_layoutPosition - _gameLayoutLocalPosition) * ratio;
  if (GameLayout->LocalScale() != engine::Vector3{scale, scale, 0.0f}) GameLayout->SetLocalScale({scale, scale, 0.0f});
  if (GameLayout->LocalPosition() != position) GameLayout->SetLocalPosition(position);
}

void TimeGamePageBase::FollowScreenSize() {
  // A DefaultScale of zero means that no fit is known yet; OnNavigatedToCompleted reads it, and
  // until then there is nothing to compare with.
  if (!GameLayout || DefaultScale <= 0.0f) return;
  if (const auto* fit = GameLayout->GetComponent<tovrin::Scaler>()) {
    const float fitted = fit->ScaledSize().x;
    if (fitted > 0.0f && fitted != DefaultScale) {
      DefaultScale = fitted;
      _layoutFollowsScreenFrames = kLayoutFollowFrames;
    }
  }
  // The layout's scaler puts the plain fit on it in the frame it sees the
  // new screen, before or after this step; the page's zoom wins on the next.
  // Between screen changes the page leaves the layout to whoever moves it
  // (a room's own zoom on another part of it).
  if (_layoutFollowsScreenFrames > 0) {
    --_layoutFollowsScreenFrames;
    ApplyLayout();
  }
}

void TimeGamePageBase::OnUpdate() {
  tovrin::PageBase::OnUpdate();
  FollowScreenSize();
}

void TimeGamePageBase::ShowBigClock(bool big) {
  hickory::Clock* clock = Clock ? Clock.Get() : ActivClock.Get();
  if (!clock) return;
  if (clock->SmallLayout) clock->SmallLayout->SetActive(!big);
  if (clock->BigLayout) clock->BigLayout->SetActive(big);
}

void TimeGamePageBase::ShowQuestionControls(bool shown) {
  if (RepeatButton) RepeatButton->Object().SetActive(shown);
  if (ClockHint) ClockHint->Object().SetActive(shown);
}

// --- Lifecycle ---------------------------------------------------------------------

void TimeGamePageBase::EnsureStartTimer() {
  // Creates the timer without starting it. Both OnStart and OnNavigatedToCompleted call this, so
  // it does not matter which runs first, and later visits begin the same timer again.
  if (_startTimer) return;
  _startTimer.Replace(*this, kStartDelay, false, [this] { PlayIntro(); });
}

void TimeGamePageBase::OnStart() {
  // The home position is saved once, here or in OnNavigatedTo, whichever runs first. It has to be
  // read before a zoom moves the layout, since every zoom out returns to it.
  if (GameLayout && !_layoutPositionSaved) {
    _gameLayoutLocalPosition = GameLayout->LocalPosition();
    _layoutPositionSaved = true;
  }
  EnsureStartTimer();

  // Missing pieces are logged and the page carries on; the methods that use them test for null
  // again.
  if (TouchReporter) {
    _touchListener = TouchReporter->Manipulated.Connect(engine::Bind(*this, &TimeGamePageBase::OnTouchManipulated));
  } else {
    engine::Log::Error(Describe() + ": no TouchReporter is set; the clock cannot be turned");
  }
  if (RepeatButton) {
    _repeatListener = toolkit::TouchListener::Get(RepeatButton->Object())
                          .Click.Connect(engine::Bind(*this, &TimeGamePageBase::RepeatQuestion));
  }
  if (!ActivClock) engine::Log::Error(Describe() + ": no ActivClock is set; no task can be asked");
  if (!GameLayout) engine::Log::Error(Describe() + ": no GameLayout is set; the room cannot zoom");
  if (!Mouse) engine::Log::Error(Describe() + ": no Mouse is set; nobody speaks the lines");
  if (!TasksManager) engine::Log::Error(Describe() + ": no TasksManager is set");

  tovrin::PageBase::OnStart();
}

void TimeGamePageBase::OnNavigatedTo(const std::any& arg) {
  if (tovrin::MediaPlayerBase* player = Player()) player->LoadSound(GetFinalSoundName());
  // StartTask raises the index before it asks for questions, so the first task gets number 0.
  TaskIndex = -1;
  // Nothing of an earlier visit is asked or held any more.
  _questions.clear();
  CurrentQuestionIndex = 0;
  _activPointerId.reset();

  if (GameLayout && !_layoutPositionSaved) {
    _gameLayoutLocalPosition = GameLayout->LocalPosition();
    _layoutPositionSaved = true;
  }
  // On a first visit the fit may still be unknown; the layout is then left alone, and
  // OnNavigatedToCompleted reads the fit from it.
  if (DefaultScale > 0.0f) {
    FollowScreenSize();
    // Set before ScaleLayout so that the ratio in ApplyLayout is 1 and the layout gets exactly the
    // fit scale, not one corrected for an earlier screen.
    _layoutBaseScale = DefaultScale;
    ScaleLayout(DefaultScale);
    MoveLayout(_gameLayoutLocalPosition);
  }

  if (Application::AppOptions && Application::AppMediaPlayer && Application::AppOptions->PlayBackgroundSound()) {
    Application::AppMediaPlayer->PlayBackgroundMusic();
    Application::AppMediaPlayer->MakeBackgroundMusicQuiet();
  }
  if (TasksManager) TasksManager->SetNavigationButtons({HomeButton.Get()}, Scene(), tovrin::Position::LeftTop);

  tovrin::PageBase::OnNavigatedTo(arg);
}

void TimeGamePageBase::OnNavigatedToCompleted() {
  // No zoom has run yet when the fit is unknown, so the layout's own scale can be taken as the
  // fit.
  if (DefaultScale <= 0.0f && GameLayout) DefaultScale = GameLayout->LocalScale().x;

  GameMode = hickory::GameMode::Clock;
  EnsureStartTimer();
  // PlayIntro follows one second later, and everything else in the visit grows out of that call.
  _startTimer->Begin();

  if (ActivClockDoor) ActivClockDoor->CloseDoor();

  Clock = ActivClock ? ActivClock->Object().GetComponent<hickory::Clock>() : nullptr;
  ShowBigClock(false);
  ShowQuestionControls(false);

  if (Clock) {
    // Every visit starts at three o'clock.
    Clock->SetMinutes(0);
    Clock->SetHours(3);
  }

  tovrin::PageBase::OnNavigatedToCompleted();
}

// Puts the layout back to its fit and home position, silences the sounds and then calls StopVisit,
// which rooms override to stop their own pieces too.
void TimeGamePageBase::OnNavigatedFrom() {
  _layoutBaseScale = DefaultScale;
  ScaleLayout(DefaultScale);
  MoveLayout(_gameLayoutLocalPosition);

  if (tovrin::MediaPlayerBase* player = Player()) player->StopAllSounds();

  // Stopped but kept, because EnsureStartTimer leaves an existing timer in place for the next
  // visit to begin again.
  if (_startTimer) _startTimer->Stop();
  _zoomInAnimation.Clear();
  _zoomOutAnimation.Clear();

  StopVisit();

  tovrin::PageBase::OnNavigatedFrom();
}

void TimeGamePageBase::StopVisit() {
  // A storyboard on an object that comes back active would carry on where it
  // stopped, and a timer's callback would reach into the next visit.
  for (tovrin::TimerSlot* timer : {&_introTimer, &_firstIntroTimer, &_pantryNavigateDelay, &_mouthTimer, &_hintTimer}) {
    timer->Clear();
  }
  for (tovrin::TimerSlot& timer : _questionTimers) timer.Clear();
  _questionTimers.clear();
  _zoomInAnimation.Clear();
  _zoomOutAnimation.Clear();

  // Breaking the hint off here does not call MarkDragHintAsShown, unlike a press on the item, so a
  // child who left early can be shown it again.
  if (HandHint* itemHint = _hintHint.Get()) itemHint->StopAnimation();
  _hintHint.Reset();
  if (HintHand) HintHand->Stop();

  if (Mouse) {
    // A speech of zero length is how the page makes the mouse stop talking.
    Mouse->SpeakAnimation(engine::Duration::zero());
    Mouse->StopRegularAnimations();
  }

  // The room's own pieces (door, bird, item, puzzle) remake their timers and
  // storyboards on their next use.
  auto sweep = [](engine::SceneObject& root) {
    for (tovrin::Storyboard* storyboard : root.GetComponentsInChildren<tovrin::Storyboard>(true)) {
      storyboard->IsEnabled = false;
      storyboard->Scene().Destroy(*storyboard);
    }
    for (tovrin::DispatcherTimer* timer : root.GetComponentsInChildren<tovrin::DispatcherTimer>(true)) {
      timer->Stop();
      timer->Scene().Destroy(*timer);
    }
  };
  // The sweep covers what hangs under the layout and the mouse; the page's own timers and
  // storyboards were cleared through their slots above.
  if (GameLayout) sweep(*GameLayout);
  if (Mouse) sweep(Mouse->Object());

  if (TouchReporter) TouchReporter->Object().SetActive(false);
  _activPointerId.reset();
  // Goes together with _activPointerId: the function is set when a pointer takes hold of a hand
  // and means nothing without one.
  _rotateHand = nullptr;
  _questions.clear();
  CurrentQuestionIndex = 0;
}

void TimeGamePageBase::SetTasksManager(std::shared_ptr<tovrin::TasksManagerBase> tasksManager) {
  // If the module yields no manager of the right kind, the one already set stays in use.
  if (auto manager = HickoryTasksManager::FromModule(std::move(tasksManager), Object().Name())) {
    TasksManager = std::move(manager);
  }
}

// --- What a room supplies by default ---------------------------------------------

std::vector<ClockState> TimeGamePageBase::GetQuestions() {
  std::optional<std::vector<ClockState>> states = TasksManager ? TasksManager->GetStates(TaskIndex) : std::nullopt;
  if (!states) {
    engine::Log::Error(Describe() + ": the task manager supplies no questions for task " + std::to_string(TaskIndex));
    return {};
  }
  return std::move(*states);
}

std::vector<std::string> TimeGamePageBase::GetQuestionSoundline(const ClockState& question,
                                                                const std::vector<std::string>& introSounds) {
  MediaPlayer* player = Application::AppMediaPlayer;
  if (!player || !Lines.Question) return {};
  std::vector<std::string> intros = introSounds;
  // Works on a copy, so the caller's list keeps its entries. SafePage omits "command_3", which
  // leaves five of the six intros to choose from.
  if (!Lines.OmittedQuestionIntro.empty()) std::erase(intros, Lines.OmittedQuestionIntro);
  return (player->*Lines.Question)(question, intros);
}

bool TimeGamePageBase::IsDragHintShown() {
  OptionsProvider* options = Application::AppOptions;
  // Without options there is nowhere to record the hint, so it counts as shown and stays away. A
  // room that names no flag is the opposite case and gets the hint again.
  if (!options) return true;
  return Lines.HintShown ? (options->*Lines.HintShown)() : false;
}

void TimeGamePageBase::MarkDragHintAsShown() {
  OptionsProvider* options = Application::AppOptions;
  if (options && Lines.SetHintShown) (options->*Lines.SetHintShown)(true);
}

// --- The clock task ---------------------------------------------------------------------

void TimeGamePageBase::StartTask() {
  // Turned on for each task because OnDragAndDropMode switches the reporter off after the one
  // before.
  if (TouchReporter) TouchReporter->Object().SetActive(true);
  ++TaskIndex;

  _questions = GetQuestions();
  CurrentQuestionIndex = 0;
  // The visit does not stop here: AskQuestion finds no question and zooms out, which leads
  // straight to dragging the item.
  if (_questions.empty()) engine::Log::Error(Describe() + ": the room gave no questions for task " + std::to_string(TaskIndex));

  if (Clock && _questions.size() >= 2) {
    // A task never opens with a question that the clock already answers.
    const ClockState& first = _questions[0];
    // A visit starts at 3:00, so a first question of 3:00 changes places with the second. The hour
    // is reduced to the dial's range before comparing, and a lone question is left as it is.
    if (first.Hours % Dial::kHoursPerDial == Clock->Hours() && first.Minutes == Clock->Minutes()) {
      std::swap(_questions[0], _questions[1]);
    }
  }
  if (Clock) {
    // Starting values for OnRotateMinutesHand, which works out the hour from the last minute it
    // saw.
    Hours = static_cast<std::int32_t>(Clock->Hours());
    PrevMinutes = static_cast<std::int32_t>(Clock->Minutes());
  }
  AskQuestion();
}

// Called at the start of a task and after each right answer. While a question is left it shows the
// big clock and has the question spoken; when none is left it clears the controls and the hint and
// zooms out.
void TimeGamePageBase::AskQuestion() {
  const std::optional<ClockState> question = CurrentQuestion();
  if (question) {
    ShowBigClock(true);
    ShowQuestionControls(true);
    SoundQuestion([this] { AfterQuestion(); });
    if (ClockHint) ClockHint->Init(*question);
    engine::Log::Info("????? hours:" + std::to_string(question->Hours) + " minutes:" + std::to_string(question->Minutes));
    return;
  }

  ShowBigClock(false);
  ShowQuestionControls(false);
  // No question is left for the hour-hand hint to show.
  StopHintTimer();
  if (HintHand) HintHand->Stop();
  ZoomOut();
}

// The hour-hand hint is for rooms where the minute hand is fixed, and for a child who has not yet
// given a right answer. Without options it appears once per question, because RestartHintTimer
// then refuses to start the repeating timer.
void TimeGamePageBase::AfterQuestion() {
  if (!CurrentQuestion() || !HintHand || !TasksManager || TasksManager->CanMoveMinutesArrow) return;
  if (Application::AppOptions && Application::AppOptions->KitchenDragHintShown()) return;
  RestartHintTimer();
  ShowHint();
}

void TimeGamePageBase::SoundQuestion(Callback callback) {
  const std::optional<ClockState> question = CurrentQuestion();
  MediaPlayer* player = Application::AppMediaPlayer;
  // With no question or no player the callback is dropped, so nothing that must happen may depend
  // on it.
  if (!question || !player) return;

  const engine::Duration duration = player->QuestionSoundLine(GetQuestionSoundline(*question, QuestionsSoundIntro));

  // The mouse asks: its mouth moves from the first word, which comes after the player's lead.
  if (Mouse) {
    StartTimer(_mouthTimer, kQuestionLead, [this, duration] {
      // The duration counts the player's lead as well: for 3000 ms the mouth starts after 700 ms
      // and moves for 2300 ms.
      if (Mouse) Mouse->SpeakAnimation(duration - kQuestionLead);
    });
  }

  if (!callback) return;
  // Each callback gets a timer of its own, and slots already empty are removed first so that the
  // list does not grow. Repeating a question passes no callback and has returned by now, which
  // leaves a waiting AfterQuestion undisturbed.
  std::erase_if(_questionTimers, [](const tovrin::TimerSlot& timer) { return timer.IsEmpty(); });
  StartTimer(_questionTimers.emplace_back(), duration + kAfterQuestionDelay, std::move(callback));
}

void TimeGamePageBase::RepeatQuestion() {
  // Silences the question under way first, or the two would be heard over each other.
  if (tovrin::MediaPlayerBase* player = Player()) player->StopAllSounds();
  SoundQuestion();
}

// Turns a pointer's screen position into a world point, through the given camera or, without one,
// through the toolkit. Gives nothing when the point lies off the clock's face, which is how
// callers notice a finger sliding away.
std::optional<engine::Vector3> TimeGamePageBase::FacePoint(const tovrin::Pointer& pointer,
                                                           const engine::Camera* camera) const {
  if (!Clock || !Clock->FaceCollider) return std::nullopt;
  const engine::Vector2 screen{pointer.Position().x, pointer.Position().y};
  const engine::Vector3 world =
      camera ? camera->ScreenToWorldPoint(screen) : toolkit::ScreenSpace::ScreenToWorldPoint(Scene(), screen);
  if (!Clock->FaceCollider->ContainsPoint(engine::Vector2{world.x, world.y})) return std::nullopt;
  return world;
}

// Follows one finger at a time. With no pointer held, the report is used to grab a hand; otherwise
// the held pointer is looked up and either turns its hand or lets go.
void TimeGamePageBase::OnTouchManipulated(tovrin::PointerManipulationReporterBase& sender,
                                          const std::vector<tovrin::Pointer>& pointers) {
  // Any report, an empty one too, counts as the child being busy.
  RestartHintTimer();
  if (GameMode != hickory::GameMode::Clock) return;

  const toolkit::Root* root = toolkit::Root::Find(Scene());
  const engine::Camera* camera = root ? root->Camera() : nullptr;
  if (!_activPointerId) {
    HookClockHand(pointers, camera);
    return;
  }

  // A held pointer missing from the report falls through to the reset below and frees the hand
  // without judging the answer.
  const auto held = std::find_if(pointers.begin(), pointers.end(),
                                 [this](const tovrin::Pointer& pointer) { return pointer.Id() == *_activPointerId; });
  if (held != pointers.end()) {
    const std::optional<engine::Vector3> onFace = FacePoint(*held, camera);
    if (held->Action() == tovrin::PointerActionEnum::Move && onFace) {
      if (_rotateHand) _rotateHand(GetTouchAngleOnClock(*onFace));
      // A Move on the face is the one case that keeps the hold; all others reach the reset at the
      // end.
      return;
    }
    if (held->Action() == tovrin::PointerActionEnum::Up || !onFace) {
      // The time is judged when the finger lifts or leaves the face, not while it moves, so
      // passing over the right time does not count. After a wrong answer the question stays and
      // the hand can be grabbed again.
      if (IsCorrectAnswer()) {
        if (Application::AppOptions) Application::AppOptions->SetKitchenDragHintShown(true);
        if (HintHand) HintHand->Stop();
        // Has to come before the index moves on, because it sets the hands from the current
        // question.
        SetCorrectTime();
        ++CurrentQuestionIndex;
        AskQuestion();
      }
    }
  }
  _activPointerId.reset();
}

void TimeGamePageBase::HookClockHand(const std::vector<tovrin::Pointer>& pointers, const engine::Camera* mainCamera) {
  if (!Clock) return;
  const bool minutesMovable = TasksManager ? TasksManager->CanMoveMinutesArrow : true;
  for (const tovrin::Pointer& pointer : pointers) {
    const std::optional<engine::Vector3> world = FacePoint(pointer, mainCamera);
    if (!world) continue;
    const float angle = GetTouchAngleOnClock(*world);

    // Tested first, so where both hands lie under the finger the minute hand is taken, provided
    // the task lets it move; otherwise the hour hand gets its turn.
    if (Clock->IsMinutesNearly(angle) && minutesMovable) {
      Clock->ActivHand = ClockHand::Minutes;
      _rotateHand = [this](float a) { OnRotateMinutesHand(a); };
      // Read afresh because turning the hour hand changes the clock without touching this field.
      // PrevMinutes needs no such step, since the methods that move the minutes during a task
      // update it.
      Hours = static_cast<std::int32_t>(Clock->Hours());
    } else if (Clock->IsHoursNearly(angle)) {
      Clock->ActivHand = ClockHand::Hours;
      _rotateHand = [this](float a) { OnRotateHoursHand(a); };
    } else {
      // The first touch on the face that misses both hands ends the search.
      break;
    }
    // The hand jumps under the finger; a later finger on a hand grabs again and wins.
    _activPointerId = pointer.Id();
    _rotateHand(angle);
  }
}

float TimeGamePageBase::GetTouchAngleOnClock(engine::Vector3 mousePosition) const {
  if (!Clock || !Clock->FaceCollider) return 0.0f;
  return Dial::TouchAngle(Clock->FaceCollider->Object().Position(), mousePosition);
}

// Moves the minute hand to the finger and lets the hour hand follow. The minute is read back from
// the clock after setting the angle, so the hour is worked out from what the clock really shows.
void TimeGamePageBase::OnRotateMinutesHand(float angle) {
  if (!Clock) return;
  const float before = Clock->MinutesAngle();
  Clock->SetMinutesAngle(angle);

  const auto minutes = static_cast<std::int32_t>(Clock->Minutes());
  // Needs the old and the new minute, so PrevMinutes may be overwritten only after this call.
  Hours = Dial::CarryHour(Hours, PrevMinutes, minutes);
  PrevMinutes = minutes;

  Clock->SetHoursAngle(Clock->HoursToAngle(static_cast<std::uint32_t>(Hours)));

  if (!hickory::Clock::IsAnglesNearly(before, Clock->MinutesAngle(), kMinutesSoundAngle) && Application::AppMediaPlayer) {
    Application::AppMediaPlayer->RotateClockHand(std::string(RotateMinutesSound));
  }
}

void TimeGamePageBase::OnRotateHoursHand(float angle) {
  if (!Clock) return;
  const float before = Clock->HoursAngle();
  const float minuteOffset = static_cast<float>(Clock->Minutes()) * Dial::kHourDegreesPerMinute;

  // The whole hour nearest the finger once the minutes' share is taken off,
  // ties going clockwise.
  const float a = angle + 360.0f + 15.0f - minuteOffset;
  Clock->SetHoursAngle(minuteOffset + (a + 0.01f - std::fmod(a, Dial::kDegreesPerHour)));

  if (!hickory::Clock::IsAnglesNearly(before, Clock->HoursAngle(), kHoursSoundAngle) && Application::AppMediaPlayer) {
    Application::AppMediaPlayer->RotateClockHand(std::string(RotateHoursSound));
  }
}

bool TimeGamePageBase::IsCorrectAnswer() const {
  // Without a question being asked there is nothing to be right about.
  const std::optional<ClockState> question = CurrentQuestion();
  if (!question || !Clock) return false;
  // Each hand is allowed the clock's own tolerance, so a nearly right time passes and
  // SetCorrectTime then puts the hands exactly.
  return Dial::ShowsTime(Clock->HoursAngle(), Clock->MinutesAngle(), *question, Clock->HourSnapingEpsilon,
                         Clock->MinutesSnapingEpsilon);
}

void TimeGamePageBase::SetCorrectTime() {
  const std::optional<ClockState> question = CurrentQuestion();
  if (tovrin::MediaPlayerBase* player = Player()) player->PlaySound(std::string(CorrectTimeSound));
  // The question is answered: the mouse stops asking it.
  _mouthTimer.Clear();
  if (Mouse && Mouse->IsSpeaking()) Mouse->SpeakAnimation(engine::Duration::zero());
  if (!question || !Clock) return;
  Clock->SetMinutes(question->Minutes);
  Clock->SetHours(question->Hours);
  // The minutes were set without OnRotateMinutesHand, so the value it compares with is brought up
  // to date here.
  PrevMinutes = static_cast<std::int32_t>(Clock->Minutes());
}

void TimeGamePageBase::RestartHintTimer() {
  // Stopping comes before the tests, so the timer also ends when the hint is no longer wanted, for
  // instance after the first right answer.
  StopHintTimer();
  if (!TasksManager || TasksManager->CanMoveMinutesArrow) return;
  if (!Application::AppOptions || Application::AppOptions->KitchenDragHintShown()) return;
  // Made once and begun again from then on, so each touch puts the next hint off by a full
  // interval.
  if (!_hintTimer) {
    _hintTimer.Replace(*this, kHintInterval, true, [this] {
      if (IsActiv) {
        ShowHint();
      } else {
        StopHintTimer();
      }
    });
  }
  _hintTimer->Begin();
}

void TimeGamePageBase::StopHintTimer() {
  if (_hintTimer) _hintTimer->Stop();
}

void TimeGamePageBase::ShowHint() {
  // With no question asked the hand would show a move to nowhere.
  const std::optional<ClockState> question = CurrentQuestion();
  if (!HintHand || !question || !Clock) return;

  const engine::Vector2 offset{-kHintOffset, kHintOffset};
  // The glove moves from the hour hand's present direction to the direction the question asks for,
  // starting 0.2 units from the centre and ending at 0.4. The offset shifts both points equally,
  // left and up by 0.031, to bring the fingertip onto them.
  const engine::Vector2 from = Dial::PointAt(Dial::HourDialAngle(Clock->Hours(), Clock->Minutes()), kHintFromRadius) + offset;
  const engine::Vector2 to = Dial::PointAt(Dial::HourDialAngle(*question), kHintToRadius) + offset;
  HintHand->Init(from, to, kHintMovingTime, nullptr, false);
  HintHand->Play();
}

// --- Intros and zooming ------------------------------------------------------------------

void TimeGamePageBase::PlayIntro() {
  // Both branches end in SpeakThenZoom, which starts the first zoom when the line is over. The
  // greeting, if due, goes first and starts the other line from its callback.
  const SpeakAnimation speakThenZoom = engine::Bind(*this, &TimeGamePageBase::SpeakThenZoom);
  if (NeedHeloIntro) {
    NeedHeloIntro = false;
    HellowIntro(
        std::string(DefaultIntroSound),
        engine::Bind(*this,
                     [](TimeGamePageBase& page, engine::Duration duration) {
                       if (page.Mouse) page.Mouse->SpeakAnimation(duration);
                     }),
        engine::Bind(*this, [speakThenZoom](TimeGamePageBase& page) {
          page.WhereCheeseIntro(page.WhereCheeseSound(), speakThenZoom);
        }));
    return;
  }
  WhereCheeseIntro(WhereCheeseSound(), speakThenZoom);
}

// Without a mouse nobody times the line, so the zoom starts while it is still playing.
void TimeGamePageBase::SpeakThenZoom(engine::Duration duration) {
  if (!Mouse) {
    ZoomIn();
    return;
  }
  Mouse->SpeakAnimation(duration, engine::Bind(*this, &TimeGamePageBase::ZoomIn));
}

void TimeGamePageBase::HellowIntro(const std::string& defaultIntro, SpeakAnimation speakAnimation, Callback callback) {
  tovrin::MediaPlayerBase* player = Player();
  if (player) player->LoadSound(defaultIntro);
  const engine::Duration duration = player ? player->GetSoundDuration(defaultIntro) : engine::Duration::zero();

  // The timer carries the visit on and the mouse only moves its mouth, so the greeting is followed
  // by the next line even with no mouse set.
  StartTimer(_introTimer, duration + kGreetingPause, std::move(callback));

  PlayVoice(defaultIntro);
  if (speakAnimation) speakAnimation(duration);
}

void TimeGamePageBase::WhereCheeseIntro(const std::string& currentIntro, SpeakAnimation speakAnimation) {
  const engine::Duration duration = PlayVoice(currentIntro);
  if (speakAnimation) speakAnimation(duration);
}

// Begins each task: puts the item back at its start, then enlarges the layout around the clock.
// StartTask comes from the storyboard's completion, so clearing _zoomInAnimation also calls off
// the task.
void TimeGamePageBase::ZoomIn() {
  if (Mouse) Mouse->StopRegularAnimations();
  GameMode = hickory::GameMode::Clock;

  if (DraggableObject) {
    const engine::Vector2 start = DraggableObject->StartPosition;
    DraggableObject->Object().SetLocalPosition({start.x, start.y, 0.0f});
    DraggableObject->Object().SetActive(true);
  }

  tovrin::Storyboard& storyboard = _zoomInAnimation.Replace(Object());
  storyboard.Completed.Add(engine::Bind(*this, &TimeGamePageBase::OnZoomInCompleted));
  storyboard.Children.clear();

  hickory::Clock* clock = Clock ? Clock.Get() : ActivClock.Get();
  // The animation values below are worked out from the present fit. Recording it lets ApplyLayout
  // correct them if the screen changes during the zoom.
  _layoutBaseScale = DefaultScale;
  // Without a clock the factor is 1 and the centre zero, so the scale does not change, but the
  // storyboard still completes and the visit goes on.
  const float zoomCoeff = clock ? clock->ZoomCoeff : 1.0f;
  const engine::Vector2 zoomCenter = clock ? clock->ZoomCenter : engine::Vector2{};
  const engine::Vector3 c = clock ? clock->Object().LocalPosition() : engine::Vector3{};
  const float zs = DefaultScale * zoomCoeff;

  auto scale = std::make_shared<tovrin::DoubleAnimation>();
  scale->Duration = kZoomDuration;
  scale->BeginTime = -kZoomInDelay;
  scale->From = DefaultScale;
  scale->To = zs;
  scale->AutoReverse = false;
  scale->Tick.Add(engine::Bind(*this, &TimeGamePageBase::ScaleLayout));
  storyboard.Children.push_back(scale);

  // Brings the clock's zoom centre to the layout's origin, the middle of the screen.
  auto move = std::make_shared<tovrin::Vector3Animation>();
  move->Duration = kZoomDuration;
  move->BeginTime = -kZoomInDelay;
  move->From = _gameLayoutLocalPosition;
  // This holds for a clock directly under the layout. At (-3, 1) with no centre offset and zs 2
  // the target is (6, -2), which cancels the clock's scaled position of (-6, 2).
  move->To = {-(c.x + zoomCenter.x) * zs, -(c.y + zoomCenter.y) * zs, -c.z * zs};
  move->AutoReverse = false;
  move->Tick.Add(engine::Bind(*this, &TimeGamePageBase::MoveLayout));
  storyboard.Children.push_back(move);

  storyboard.Begin();
}

void TimeGamePageBase::OnZoomInCompleted() {
  // The task introduction belongs to the first zoom; after it each zoom goes straight on to the
  // questions.
  if (!IsFirstZoom) {
    StartTask();
    return;
  }
  IsFirstZoom = false;

  const std::string intro = GetTaskIntroSoundName();
  tovrin::MediaPlayerBase* player = Player();
  const engine::Duration duration = player ? player->GetSoundDuration(intro) : engine::Duration::zero();
  // StartTask waits for the length of the line and a pause, and for the pause alone if there is no
  // player.
  StartTimer(_firstIntroTimer, duration + kTaskIntroPause, [this] { StartTask(); });
  PlayVoice(intro);
  // The mouse is on screen beside the zoomed clock, so it says the line itself.
  if (Mouse) Mouse->SpeakAnimation(duration);
  ShowBigClock(true);
}

void TimeGamePageBase::ZoomOut() {
  tovrin::Storyboard& storyboard = _zoomOutAnimation.Replace(Object());
  storyboard.Children.clear();
  // From where the layout is now, at the screen's fit now.
  FollowScreenSize();
  // The values below are meant for the present fit, so the base must match it; the old base would
  // have them corrected a second time.
  _layoutBaseScale = DefaultScale;

  auto scale = std::make_shared<tovrin::DoubleAnimation>();
  scale->Duration = kZoomDuration;
  // Taken from the layout itself, because the recorded _layoutScale belongs to the base scale that
  // was just replaced.
  scale->From = GameLayout ? GameLayout->LocalScale().x : DefaultScale;
  scale->To = DefaultScale;
  scale->AutoReverse = false;
  scale->Tick.Add(engine::Bind(*this, &TimeGamePageBase::ScaleLayout));
  storyboard.Children.push_back(scale);

  auto move = std::make_shared<tovrin::Vector3Animation>();
  move->Duration = kZoomDuration;
  move->From = GameLayout ? GameLayout->LocalPosition() : _gameLayoutLocalPosition;
  move->To = _gameLayoutLocalPosition;
  move->AutoReverse = false;
  move->Tick.Add(engine::Bind(*this, &TimeGamePageBase::MoveLayout));
  storyboard.Children.push_back(move);

  // Dragging starts once the layout is home again, since OnDragObject converts distances with the
  // plain fit scale.
  storyboard.Completed.Add(engine::Bind(*this, [](TimeGamePageBase& page) {
    if (page.Mouse) page.Mouse->ApplauseAnimation();
    page.OnDragAndDropMode();
  }));
  storyboard.Begin();
}

// --- Drag and drop -------------------------------------------------------------------------

void TimeGamePageBase::OnDragAndDropMode() {
  if (Mouse) Mouse->StartRegularAnimations();
  if (TouchReporter) TouchReporter->Object().SetActive(false);
  GameMode = hickory::GameMode::DragNDrop;

  // Two steps in a row: the room's EndTaskAnimation, which SafePage uses for its remark, and then
  // EndTaskSound. Both wait for the door to open, or run at once without one.
  const Callback endTask = engine::Bind(*this, [](TimeGamePageBase& page) {
    page.EndTaskAnimation(engine::Bind(page, &TimeGamePageBase::EndTaskSound));
  });
  if (ActivClockDoor) {
    ActivClockDoor->AnimateOpening(endTask);
  } else {
    endTask();
  }

  SubscribeItem();
  if (DraggableObject && DraggableObject->TriggerReporter) {
    // Assigned, not added, so setting it again for each task does not pile up handlers.
    DraggableObject->TriggerReporter->TriggerEnterAction = engine::Bind(*this, &TimeGamePageBase::CheckPositions);
  }
}

void TimeGamePageBase::SubscribeItem() {
  if (!DraggableObject) return;
  toolkit::TouchListener& listener = toolkit::TouchListener::Get(DraggableObject->Object());
  // Kept apart from the list below and always the listener of the present item, even when its
  // handlers were connected in an earlier task.
  _draggableObjectEvents = listener;
  // Rooms with an item per task hand over a new one each time; each gets the handlers once.
  std::erase_if(_subscribedItems, [](const ItemHandlers& item) { return item.listener.IsEmpty(); });
  if (std::any_of(_subscribedItems.begin(), _subscribedItems.end(),
                  [&listener](const ItemHandlers& item) { return item.listener.Get() == &listener; })) {
    return;
  }
  _subscribedItems.push_back(ItemHandlers{
      listener,
      listener.Drag.Connect(engine::Bind(*this, &TimeGamePageBase::OnDragObject)),
      listener.Press.Connect(engine::Bind(*this, &TimeGamePageBase::OnItemPressed)),
  });
}

void TimeGamePageBase::OnItemPressed(engine::SceneObject& go, bool state) {
  // The first press or release during the hint ends it and records it as shown: the child has
  // found the item. The room's OnPressObject hears both, told apart by `state`.
  if (HandHint* hint = _hintHint.Get()) {
    hint->StopAnimation();
    _hintHint.Reset();
    MarkDragHintAsShown();
  }
  OnPressObject(go, state);
}

void TimeGamePageBase::OnDragObject(engine::SceneObject& go, engine::Vector2 delta) {
  if (GameMode != hickory::GameMode::DragNDrop || !DraggableObject || DefaultScale <= 0.0f) return;
  engine::SceneObject& item = DraggableObject->Object();
  // An item placed in an earlier task keeps its handlers; dragging it moves nothing.
  if (&go != &item) return;

  const engine::Vector3 world = item.Position();
  const engine::Platform& platform = Scene().Platform();
  const float screenWidth = static_cast<float>(platform.ScreenWidth());
  const float screenHeight = static_cast<float>(platform.ScreenHeight());
  const float s = DefaultScale;
  const engine::Vector2 size = DraggableObject->View ? DraggableObject->View->LocalSize() : engine::Vector2{};

  // Pixels from the screen's centre: the item must stay within 98% of the screen.
  const engine::Vector2 c{world.x * screenHeight * 0.5f, world.y * screenHeight * 0.5f};
  const engine::Vector2 e{size.x * s * 0.5f, size.y * s * 0.5f};
  const engine::Vector2 b{screenWidth * 0.49f, screenHeight * 0.49f};
  // Shortens the step so that the item stops at the edge. With bound 490, centre 450 and half size
  // 30, a step of 20 would reach 500 and is cut to 10. For an item larger than the bounds the
  // second test has the last word.
  auto clamp = [](float centre, float half, float bound, float d) {
    if (centre + d - half < -bound) d = half - bound - centre;
    if (centre + half + d > bound) d = bound - half - centre;
    return d;
  };
  const engine::Vector2 d{clamp(c.x, e.x, b.x, delta.x), clamp(c.y, e.y, b.y, delta.y)};

  const engine::Vector3 local = item.LocalPosition();
  // The step is in pixels, the position in the layout's units; dividing by the fit scale keeps the
  // item under the finger.
  item.SetLocalPosition({local.x + d.x / s, local.y + d.y / s, local.z});
}

// Called when the item's trigger meets another collider. Those that are not boxes or not among
// TargetPositions are ignored, so the item can pass over them freely.
void TimeGamePageBase::CheckPositions(engine::Collider2D& other) {
  auto* box = dynamic_cast<engine::BoxCollider2D*>(&other);
  if (!box) return;
  const bool isTarget = std::any_of(TargetPositions.begin(), TargetPositions.end(),
                                    [box](const engine::Ref<engine::BoxCollider2D>& target) { return target.Get() == box; });
  if (isTarget) OnObjectAtPosition(*box);
}

// By itself this just ends dragging. A room has to override it to go on, by ZoomIn for the next
// task or ShowAchievements after the last, as SafePage does.
void TimeGamePageBase::OnObjectAtPosition(engine::BoxCollider2D& place) { GameMode = hickory::GameMode::Clock; }

// --- Lines between tasks and the end of the visit ------------------------------------------

void TimeGamePageBase::EndTaskSound() {
  // The item is explained after the first task; later ones have LeftTaskSound for their lines.
  if (TaskIndex != 0) return;

  const engine::Duration duration = PlayVoice(GetDraggableItemSoundName());
  if (Mouse) Mouse->SpeakAnimation(duration);

  if (IsDragHintShown() || !DraggableObject || !HandHintPrefab) return;
  engine::SceneObject& hand =
      tovrin::SceneObjectExtendetMethods::AddChild(Scene(), &DraggableObject->Object(), HandHintPrefab, false);
  hand.SetRotation(engine::Quaternion::Identity());
  hand.SetLocalScale({kItemHintScale, kItemHintScale, kItemHintScale});
  HandHint* hint = hand.GetComponentInChildren<HandHint>(true);
  if (!hint) {
    engine::Log::Error(Describe() + ": the template '" + HandHintPrefab.Name() + "' has no HandHint");
    Scene().Destroy(hand);
    return;
  }
  _hintHint = hint;
  // The hint may finish after the page has gone, so the callback holds Refs. The glove is removed
  // in either case, and the page's fields are touched only if it still exists.
  const engine::Ref<TimeGamePageBase> self(this);
  const engine::Ref<engine::SceneObject> handObject(hand);
  hint->StartDragObjectAnimation(*DraggableObject, [self, handObject] {
    if (engine::SceneObject* shown = handObject.Get()) shown->Scene().Destroy(*shown);
    if (!self) return;
    self->_hintHint.Reset();
    self->MarkDragHintAsShown();
  });
}

void TimeGamePageBase::LeftTaskSound(Callback callback) {
  tovrin::MediaPlayerBase* player = Player();
  // The explanation from EndTaskSound may still be playing if the item was placed quickly.
  if (player) player->StopSound(GetDraggableItemSoundName());

  const std::vector<std::string> lines = LeftDraggableItemsSoundsNames();
  // The finished task's number picks the line. A room with a single line speaks after task 0, and
  // for later tasks the callback runs immediately.
  if (TaskIndex >= 0 && static_cast<std::size_t>(TaskIndex) < lines.size() && player) {
    const std::string& line = lines[static_cast<std::size_t>(TaskIndex)];
    // The delay before the line is counted in, so the mouse's speech, and with it the callback,
    // does not end before the sound.
    const engine::Duration duration = player->GetSoundDuration(line) + kNextItemLineDelay;
    player->DeferredSoundPlay(line, static_cast<int>(kNextItemLineDelay.count()), false);
    if (Mouse) {
      Mouse->SpeakAnimation(duration, std::move(callback));
      return;
    }
  }
  if (callback) callback();
}

void TimeGamePageBase::ShowAchievements() {
  // The room's FinalAnimation decides when this runs. The final line then plays while SeeCheese
  // changes the scene, and the pantry follows when the mouse has finished, or directly without
  // one.
  FinalAnimation(engine::Bind(*this, [](TimeGamePageBase& page) {
    const engine::Duration duration = page.PlayVoice(page.GetFinalSoundName());
    if (page.Mouse) {
      page.Mouse->SpeakAnimation(duration, engine::Bind(page, &TimeGamePageBase::GoToPantry));
    } else {
      page.GoToPantry();
    }
    page.SeeCheese();
  }));
  // Applause does not wait for the final animation; both start together.
  if (Mouse) {
    Mouse->ApplauseAnimation();
    Mouse->TailAnimation();
  }
}

void TimeGamePageBase::GoToPantry() {
  // The wait sits in a slot that StopVisit clears, so leaving the room in the meantime cancels the
  // move to the pantry.
  StartTimer(_pantryNavigateDelay, kPantryNavigateDelay, [this] {
    tovrin::NavigationControllerBase* navigation = tovrin::EntryPointBase::NavigationController;
    if (!navigation || !PantryPage) {
      engine::Log::Error(Describe() + ": no navigation controller or PantryPage; the visit ends here");
      return;
    }
    // CheeseKind tells the pantry which cheese this room has given.
    navigation->NavitageTo(*PantryPage, std::any(PantryNavigationArgs(CheeseKind)));
  });
}

}  // namespace hickory
