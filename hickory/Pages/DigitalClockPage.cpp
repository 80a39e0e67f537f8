/*
 * Runs one round of setting the digital display to the time on the analog clock. Arrival picks the
 * task and starts the hints; the ok button compares the display with the task. A correct answer
 * starts a chain of praise, the spoken time, eating, a closing line and the way back, where each
 * step is started by the end of the one before. Leaving the page raises _visit, which makes the
 * steps wrapped by ThisVisit do nothing if they come late.
 */
#include "hickory/Pages/DigitalClockPage.h"

#include <vector>

#include "TovrinLib/Core/Application/EntryPointBase.h"
#include "TovrinLib/Core/Pages/NavigationControllerBase.h"
#include "TovrinLib/Core/StandardClassesExtended/SceneObjectExtendetMethods.h"
#include "TovrinLib/Core/Timer/DispatcherTimer.h"
#include "engine/Collider2D.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "hickory/Application.h"
#include "hickory/MediaPlayer.h"
#include "hickory/Mouse.h"
#include "hickory/OptionsProvider.h"
#include "hickory/Pages/ClockModels/Clock.h"
#include "hickory/Pages/DigitalClock/DigitalClock.h"
#include "hickory/Pages/DigitalClock/DigitalClockNavigationArgs.h"
#include "hickory/Pages/HandHint.h"
#include "hickory/TaskFactory.h"
#include "hickory/UIImageButtonSimple.h"
#include "toolkit/TouchListener.h"

namespace hickory {

namespace {

// Puts a button back to its unpressed picture; a widget without the button component or without a
// normal sprite name is left as it is.
void ShowNormalSprite(const engine::Ref<toolkit::SpriteWidget>& widget) {
  if (!widget) return;
  if (auto* button = widget->Object().GetComponent<UIImageButtonSimple>()) {
    if (!button->NormalSpriteName.empty()) widget->SetSpriteName(button->NormalSpriteName);
  }
}

}  // namespace

void DigitalClockPage::OnCreate() {
  engine::Log::Info("start");
  InitSoundHint();
  Init();
  PageBase::OnCreate();
}

void DigitalClockPage::Init() {
  if (SubmitButton) {
    toolkit::TouchListener::Get(SubmitButton->Object()).Click.Add([this](engine::SceneObject&) { CheckAnswer(); });
  } else {
    engine::Log::Error(Describe() + ": no SubmitButton is set");
  }
  if (!DigitalClock) {
    engine::Log::Error(Describe() + ": no DigitalClock is set");
    return;
  }
  DigitalClock->Init();
  // The display calls this before it records the press, so the hints stop before the child's own
  // step is made.
  DigitalClock->OnAnyButtonPressed = [this] { OnFirstPress(); };
}

DigitalClockPage::Callback DigitalClockPage::ThisVisit(Callback step) {
  // The visit number is copied when the step is wrapped, not when it runs. A step wrapped in visit
  // 3 finds _visit at 4 once the page has been left, and is dropped. The reference covers the page
  // itself having been destroyed.
  return [self = engine::Ref<DigitalClockPage>(this), visit = _visit, step = std::move(step)] {
    if (self && self->_visit == visit) step();
  };
}

void DigitalClockPage::OnNavigatedTo(const std::any& arg) {
  PageBase::OnNavigatedTo(arg);
  // The last correct answer switched off the ok button and the display's buttons, so both are
  // switched on for each visit.
  SetSubmitEnabled(true);
  if (DigitalClock) DigitalClock->EnableButtons();

  OptionsProvider* options = Application::AppOptions;
  MediaPlayer* media = Application::AppMediaPlayer;
  if (options && media && options->PlayBackgroundSound()) {
    media->PlayBackgroundMusic();
    media->MakeBackgroundMusicQuiet();
  }

  // The pointer form of any_cast gives null for an argument of another type. The task and the kind
  // then stay as they were.
  const auto* args = std::any_cast<DigitalClockNavigationArgs>(&arg);
  if (!args) return;
  if (args->Cheese) {
    // Only the kind is kept, so the rest of the round does not depend on the piece still existing.
    _cheeseKind = args->Cheese->Kind;
  } else {
    engine::Log::Error(Describe() + ": the piece of cheese to play for is gone; playing for the last kind");
  }
  // Two tasks are asked for so that the second can stand in when the first equals the time left on
  // the display, for example 12:00 on a display still at its starting value.
  const std::vector<ClockState> tasks = TaskFactory(Scene().Random()).GetTasksByCheeseKind(_cheeseKind, 2);
  if (!tasks.empty()) {
    _task = tasks[0];
    // The answer must never be on the display already.
    const bool alreadyShown = DigitalClock && static_cast<std::int32_t>(_task.Hours) == DigitalClock->Hours &&
                              static_cast<std::int32_t>(_task.Minutes) == DigitalClock->Minutes;
    if (alreadyShown && tasks.size() > 1) _task = tasks[1];
  }
  if (MouseBig) MouseBig->StartRegularAnimations();
}

void DigitalClockPage::OnNavigatedToCompleted() {
  PageBase::OnNavigatedToCompleted();
  if (Clock) {
    Clock->SetMinutes(_task.Minutes);
    Clock->SetHours(_task.Hours);
  }
  if (MouseBig) {
    MouseBig->Init();
    MouseBig->SetCheese(_cheeseKind);
  }
  OptionsProvider* options = Application::AppOptions;
  if (options && !options->DigitalClockHintShowed()) RunButtonHints();
  RunSoundHint();
}

void DigitalClockPage::OnNavigatedFrom() {
  // Raised before anything is stopped, so that a wrapped callback set off by the stopping below
  // already counts as late.
  ++_visit;
  StopSoundHint();
  StopHintHand();
  // A held button never sees its release once the page is gone.
  if (DigitalClock) DigitalClock->DisableButtons();
  // Left running, this timer would tick after the page has gone; it is made anew for each spoken
  // time, so it is destroyed and not just stopped.
  if (tovrin::DispatcherTimer* timer = _soundTimeTimer.Get()) {
    timer->Stop();
    Scene().Destroy(*timer);
  }
  _soundTimeTimer.Reset();
  if (MediaPlayer* media = Application::AppMediaPlayer) media->StopAllSounds();
  if (MouseBig) MouseBig->StopRegularAnimations();
  PageBase::OnNavigatedFrom();
}

void DigitalClockPage::SetSubmitEnabled(bool enabled) {
  if (!SubmitButton) return;
  if (auto* collider = SubmitButton->Object().GetComponent<engine::Collider2D>()) collider->SetEnabled(enabled);
}

// --- Hints --------------------------------------------------------------------

void DigitalClockPage::InitSoundHint() {
  // This timer is made once and reused by every visit, unlike the one in SoundTime.
  auto& timer = Object().AddComponent<tovrin::DispatcherTimer>();
  timer.Interval = kFirstHintInterval;
  timer.IsLooped = true;
  timer.Tick.Add([this](tovrin::DispatcherTimer& running) {
    if (MediaPlayer* media = Application::AppMediaPlayer) {
      media->PlaySound(std::string(IntroSound));
      if (MouseBig) MouseBig->SpeakAnimation(media->GetSoundDuration(std::string(IntroSound)));
    }
    ++HintPlayedCount;
    running.Stop();
    // The line is spoken twice at most in a run: the first tick makes the count 1 and starts the
    // longer wait, the second makes it 2 and leaves the timer stopped.
    if (HintPlayedCount <= 1) {
      running.Interval = kRepeatHintInterval;
      running.Begin();
    }
  });
  _soundHintTimer = timer;
}

void DigitalClockPage::RunSoundHint() {
  if (_soundHintTimer) _soundHintTimer->Begin();
  HintPlayedCount = 0;
}

void DigitalClockPage::StopSoundHint() {
  if (_soundHintTimer) _soundHintTimer->Stop();
}

void DigitalClockPage::RunButtonHints() {
  if (!DigitalClock) return;
  // The steps hold their own reference and test it on each call, since the hand's animation may
  // outlast the display.
  engine::Ref<hickory::DigitalClock> display = DigitalClock;
  auto plus = [display] {
    if (display) display->OnPlusMinutes();
  };
  auto minus = [display] {
    if (display) display->OnMinusMinutes();
  };
  // The three rounds are nested so that each hand appears only when the one before has finished.
  // Plus and minus get the same number of clicks, so the second round takes back what the first
  // added. The round on the ok button plays only the click and does not check an answer. The hint
  // is marked as shown at the very end, so a visit left halfway shows it again next time.
  ShowButtonHandHint(kHintClicks, DigitalClock->PlusMinutes, plus, [this, minus] {
    ShowButtonHandHint(kHintClicks, DigitalClock->MinusMinutes, minus, [this] {
      ShowButtonHandHint(1, SubmitButton, [this] { ClickSound(); }, [] {
        if (OptionsProvider* options = Application::AppOptions) options->SetDigitalClockHintShowed(true);
      });
    });
  });
}

void DigitalClockPage::ShowButtonHandHint(std::uint32_t countClick, const engine::Ref<toolkit::SpriteWidget>& button,
                                          Callback onPressAction, Callback callback) {
  if (!button || !HandHintPrefab) {
    engine::Log::Error(Describe() + ": the button hint needs its button and HandHintPrefab");
    // The callback is not called here, so a missing button or prefab ends the whole chain of hints
    // and the option stays unset.
    return;
  }
  HandHint* hand = tovrin::SceneObjectExtendetMethods::AddChildByComponent<HandHint>(Scene(), &button->Object(),
                                                                                    HandHintPrefab, false);
  if (!hand) {
    engine::Log::Error(Describe() + ": HandHintPrefab has no HandHint");
    return;
  }
  hand->Object().SetLocalScale({kHandScale, kHandScale, 0.0f});
  hand->TargetButton = button->Object().GetComponent<UIImageButtonSimple>();
  // Stored before the animation starts, because the end callback and OnFirstPress both find the
  // hand through this reference.
  _hintHand = hand;
  hand->StartDigitalClockAnimation(countClick, std::move(onPressAction),
                                   ThisVisit([this, callback = std::move(callback)] {
                                     // The finished hand goes before the callback runs, since the
                                     // callback may store the next hand in _hintHand; in the other
                                     // order the new hand would be destroyed.
                                     if (HandHint* done = _hintHand.Get()) Scene().Destroy(done->Object());
                                     _hintHand.Reset();
                                     if (callback) callback();
                                   }));
}

void DigitalClockPage::StopHintHand() {
  if (HandHint* hand = _hintHand.Get()) hand->StopAnimation();
  _hintHand.Reset();
  // The hand may have left one of its buttons drawn pressed.
  if (DigitalClock) {
    ShowNormalSprite(DigitalClock->MinusMinutes);
    ShowNormalSprite(DigitalClock->PlusMinutes);
  }
  ShowNormalSprite(SubmitButton);
}

void DigitalClockPage::OnFirstPress() {
  // A child who presses a button during the hint knows what to do, so the hint counts as shown.
  if (_hintHand) {
    StopHintHand();
    if (OptionsProvider* options = Application::AppOptions) options->SetDigitalClockHintShowed(true);
  }
  StopSoundHint();
}

void DigitalClockPage::ClickSound() {
  if (MediaPlayer* media = Application::AppMediaPlayer) media->PlaySound(std::string(OkButtonSound), false);
}

// --- The answer -----------------------------------------------------------------

void DigitalClockPage::CheckAnswer() {
  StopSoundHint();
  ClickSound();
  if (!DigitalClock) return;
  MediaPlayer* media = Application::AppMediaPlayer;

  const bool correct = DigitalClock->Hours == static_cast<std::int32_t>(_task.Hours) &&
                       DigitalClock->Minutes == static_cast<std::int32_t>(_task.Minutes);
  // A wrong answer leaves the buttons and the task as they are, so the child can go on from the
  // time on the display.
  if (!correct) {
    engine::Log::Info("no");
    if (media) {
      const engine::Duration length = media->PlayIncorrectSound();
      if (MouseBig) MouseBig->SpeakAnimation(length);
    }
    return;
  }

  // The buttons are locked before the shelf is changed, so a second press of ok during the praise
  // cannot take another piece away.
  DigitalClock->DisableButtons();
  SetSubmitEnabled(false);
  if (OptionsProvider* options = Application::AppOptions) options->ChangeCheeseCountOnShelf(_cheeseKind, -1);
  // Without a media player the length is zero and the chain goes on with no pause for speech.
  const engine::Duration praise = media ? media->PlayCorrectSound() : engine::Duration::zero();
  Callback next = ThisVisit([this] { SoundTime(_task, _cheeseKind); });
  if (MouseBig) {
    MouseBig->SpeakAnimation(praise, next);
  } else {
    next();
  }
}

void DigitalClockPage::SoundTime(const ClockState& task, std::int32_t cheeseKind) {
  // Only one of these timers may be pending, or the mouse would be told to eat twice.
  if (tovrin::DispatcherTimer* earlier = _soundTimeTimer.Get()) {
    earlier->Stop();
    Scene().Destroy(*earlier);
  }
  MediaPlayer* media = Application::AppMediaPlayer;
  const engine::Duration length = media ? media->SoundTime(task, cheeseKind) : engine::Duration::zero();
  auto& timer = Object().AddComponent<tovrin::DispatcherTimer>();
  timer.Interval = length;
  timer.DestroyOnDisable = true;
  // The step is wrapped now, while the visit is surely the one that gave the answer; wrapping it
  // in the tick would take whatever visit was current then.
  timer.Tick.Add([this, step = ThisVisit([this] { MouseEatCheese(); })](tovrin::DispatcherTimer& running) {
    running.Stop();
    Scene().Destroy(running);
    step();
  });
  // OnNavigatedFrom reaches the timer through this reference to cancel it.
  _soundTimeTimer = timer;
  timer.Begin();
}

void DigitalClockPage::MouseEatCheese() {
  // Wrapped on its own, as is the way back inside it: the page can be left during the eating or
  // during the closing line, and a late GoBack would then leave some other page.
  Callback closing = ThisVisit([this] {
    // The clip's name is built from the kind: kind 2 gives the folder followed by "2_pantry".
    const std::string line = std::string(GameConsts::SoundDigitalFolder) + std::to_string(_cheeseKind) + "_pantry";
    Callback back = ThisVisit([] {
      if (auto* navigation = tovrin::EntryPointBase::NavigationController) navigation->GoBack();
    });
    MediaPlayer* media = Application::AppMediaPlayer;
    if (!media) {
      back();
      return;
    }
    media->PlaySound(line);
    const engine::Duration length = media->GetSoundDuration(line);
    if (MouseBig) {
      MouseBig->SpeakAnimation(length, back);
    } else {
      back();
    }
  });
  if (MouseBig) {
    MouseBig->EatAnimation(_cheeseKind, closing);
  } else {
    closing();
  }
}

}  // namespace hickory
