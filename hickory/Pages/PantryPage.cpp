/*
 * Runs a visit to the pantry, from the arrival of a new piece to the choice of the one the mouse
 * gets. Arrival fills the stand, subscribes its pieces to touch and starts a short timer for the
 * greeting, which leads on to the reminders. Press and move events carry a piece, and the trigger
 * on the mouse takes it, plays the transition line and then navigates to the clock game.
 * CanDragCheese gates the carrying and the taking, and the visit number makes speech callbacks
 * from an earlier visit do nothing.
 */
#include "hickory/Pages/PantryPage.h"

#include "TovrinLib/Core/Application/EntryPointBase.h"
#include "TovrinLib/Core/Pages/NavigationControllerBase.h"
#include "TovrinLib/Core/Timer/DispatcherTimer.h"
#include "TovrinLib/Toolkit/Layout/Scaler.h"
#include "engine/Collider2D.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "hickory/Application.h"
#include "hickory/MediaPlayer.h"
#include "hickory/Mouse.h"
#include "hickory/OptionsProvider.h"
#include "hickory/Pages/DigitalClock/DigitalClockNavigationArgs.h"
#include "hickory/Pages/Pantry/Cheese.h"
#include "hickory/Pages/Pantry/Stand.h"
#include "hickory/Pages/PantryNavigationArgs.h"
#include "hickory/TriggerReporter.h"
#include "toolkit/SpriteWidget.h"
#include "toolkit/TouchListener.h"

namespace hickory {

namespace {

toolkit::SpriteWidget* PictureOf(engine::SceneObject& piece) { return piece.GetComponent<toolkit::SpriteWidget>(); }

engine::Vector3 LocalOf(const engine::SceneObject* object) {
  return object ? object->LocalPosition() : engine::Vector3{};
}

}  // namespace

void PantryPage::OnCreate() {
  PageBase::OnCreate();
  // The contact is reported by a component on the mouse's object, not by the pieces, so this one
  // handler serves whichever piece arrives.
  TriggerReporter* reporter = MouseBig ? MouseBig->Object().GetComponent<TriggerReporter>() : nullptr;
  if (!reporter) {
    engine::Log::Error(Describe() + ": the mouse has no TriggerReporter; no piece can reach it");
    return;
  }
  reporter->TriggerEnterAction = [this](engine::Collider2D& other) { OnMouseGetCheese(other); };
}

void PantryPage::OnNavigatedTo(const std::any& arg) {
  _addedCheese = false;
  _receivedCheeseKind.reset();
  OptionsProvider* options = Application::AppOptions;
  MediaPlayer* media = Application::AppMediaPlayer;
  if (options && media && options->PlayBackgroundSound()) {
    media->PlayBackgroundMusic();
    media->MakeBackgroundMusicQuiet();
  }

  if (Stand) Stand->ShowAllCheese();
  // The pointer form of any_cast gives null for an empty or different argument instead of
  // throwing, so a visit that brings no piece takes the else branch.
  const auto* args = std::any_cast<PantryNavigationArgs>(&arg);
  if (args && Stand) {
    _addedCheese = true;
    _receivedCheeseKind = args->CheeseKind;
    ++_deliveries;
    // The new piece is subscribed in the callback because it joins Stand->Cheeses only when its
    // blinking ends, after the loop below has run. That loop covers the pieces that were already
    // stored.
    const bool willCallBack = Stand->AddCheese(args->CheeseKind, [this](Cheese& cheese) {
      CheeseSubscribeEvents(cheese.Object());
      CanDragCheese = true;
      cheese.ShowShadow(true);
    });
    // A full shelf never calls back: the pieces already there stay playable.
    if (!willCallBack) CanDragCheese = true;
  } else {
    CanDragCheese = true;
  }

  if (Stand) {
    for (const auto& cheese : Stand->Cheeses) {
      if (!cheese) continue;
      CheeseSubscribeEvents(cheese->Object());
      cheese->ShowShadow(true);
    }
  }

  if (MouseBig) {
    MouseBig->Init();
    MouseBig->StartRegularAnimations();
  }
  OneShot(_startTimer, kGreetingDelay, [this] { Greeting(); });
  PageBase::OnNavigatedTo(arg);
}

// Picks one of three openings. A delivered piece gets its own line, such as "VoiceOvers/pantry3_1"
// for kind 3, or the first-cheese line once, as the stored flag is cleared here. Without a
// delivery, a stocked pantry goes straight to the reminders, and an empty one gets its own line
// and no reminders.
void PantryPage::Greeting() {
  OptionsProvider* options = Application::AppOptions;
  if (_addedCheese && _receivedCheeseKind) {
    std::string line = "VoiceOvers/pantry" + std::to_string(*_receivedCheeseKind) + "_1";
    if (options && options->IsFirstCheese()) {
      options->SetIsFirstCheese(false);
      line = FirstCheeseLine;
    }
    Say(line, [this] { StartHint(); });
  } else if (Stand && !Stand->Cheeses.empty()) {
    StartHint();
  } else {
    Say(EmptyPantryLine);
  }
}

void PantryPage::OnNavigatedToCompleted() {
  PageBase::OnNavigatedToCompleted();
  if (!_addedCheese) return;
  // Going back from here skips the room that sent the piece: it is solved.
  auto& pages = tovrin::NavigationControllerBase::Pages;
  // The erase takes the last entry to be this page and the one before it the room. From A, room,
  // pantry it leaves A, pantry, and the index drops by one to match. With fewer than two entries
  // there is no room to remove.
  if (pages.size() < 2) return;
  pages.erase(pages.end() - 2);
  --tovrin::NavigationControllerBase::CurrentPageIndex;
}

void PantryPage::OnNavigatedFrom() {
  PageBase::OnNavigatedFrom();
  // Raised before the sounds and the mouse are stopped, so a speech callback set off by the
  // stopping already finds an outdated visit.
  ++_visit;
  _startTimer.Clear();
  StopHints();
  if (MediaPlayer* media = Application::AppMediaPlayer) media->StopAllSounds();
  if (MouseBig) MouseBig->StopRegularAnimations();
}

// --- Speech and reminders ------------------------------------------------------

void PantryPage::Say(const std::string& clip, std::function<void()> then) {
  MediaPlayer* media = Application::AppMediaPlayer;
  // Stays zero without a media player; the continuation is still handed on, so the page's flow
  // does not depend on sound.
  engine::Duration length = engine::Duration::zero();
  if (media) {
    media->PlaySound(clip);
    length = media->GetSoundDuration(clip);
  }
  std::function<void()> guarded;
  if (then) {
    // The reference covers a page that is gone, the number a page that was left and entered again:
    // a speech begun in visit 2 does not continue in visit 3.
    guarded = [self = engine::Ref<PantryPage>(this), visit = _visit, then = std::move(then)] {
      if (self && self->_visit == visit) then();
    };
  }
  if (MouseBig) {
    MouseBig->SpeakAnimation(length, std::move(guarded));
  } else if (guarded) {
    // With no mouse to time the speech, the continuation runs at once and does not wait for the
    // clip.
    guarded();
  }
}

void PantryPage::StartHint() {
  // The second delay counts from the start of the first reminder, so the two come 6 s and 6 + 14 =
  // 20 s after this call.
  OneShot(_firstHint, kFirstReminderDelay, [this] {
    Say(FirstReminder);
    OneShot(_secondHint, kSecondReminderDelay, [this] { Say(SecondReminder); });
  });
}

void PantryPage::StopHints() {
  _firstHint.Clear();
  _secondHint.Clear();
}

void PantryPage::OneShot(tovrin::TimerSlot& slot, engine::Duration interval, std::function<void()> tick) {
  tovrin::DispatcherTimer& timer =
      slot.Replace(*this, interval, false, [tick = std::move(tick)](tovrin::DispatcherTimer& running) {
        running.Stop();
        running.Scene().Destroy(running);
        tick();
      });
  timer.DestroyOnDisable = true;
  timer.Begin();
}

// --- Carrying a piece --------------------------------------------------------------

void PantryPage::CheeseSubscribeEvents(engine::SceneObject& cheeseObj) {
  // Each piece is subscribed once for the life of the scene.
  if (cheeseObj.GetComponent<toolkit::TouchListener>()) return;
  toolkit::TouchListener& listener = toolkit::TouchListener::Get(cheeseObj);
  listener.Press.Add([this](engine::SceneObject& go, bool pressed) { OnPressCheese(go, pressed); });
  listener.Drag.Add([this](engine::SceneObject& go, engine::Vector2 delta) { OnMoveCheese(go, delta); });
}

void PantryPage::OnPressCheese(engine::SceneObject& go, bool pressed) {
  // Also drops the release that follows once the mouse has taken the piece; OnMouseGetCheese has
  // put its position and depth back by then.
  if (!CanDragCheese) return;
  Cheese* cheese = go.GetComponent<Cheese>();
  toolkit::SpriteWidget* picture = PictureOf(go);
  if (pressed) {
    if (cheese) cheese->ShowShadow(false);
    if (MediaPlayer* media = Application::AppMediaPlayer) media->PlaySound(TakeFromShelfSound, false);
    _layoutScaleCoeff = GameLayout ? GameLayout->Object().LocalScale().x : 1.0f;
    // OnMoveCheese divides by this factor, so zero or a negative scale falls back to 1.
    if (_layoutScaleCoeff <= 0.0f) _layoutScaleCoeff = 1.0f;
    if (picture) {
      // Remembered at the press, because both a release and the mouse's taking the piece restore
      // this depth.
      DefaultCheeseDepth = picture->Depth();
      picture->SetDepth(DraggableCheeseDepth);
    }
    return;
  }
  // Local zero is the piece's spot on its place, so a piece let go short of the mouse jumps back
  // to the shelf.
  go.SetLocalPosition({0.0f, 0.0f, 0.0f});
  if (picture) picture->SetDepth(DefaultCheeseDepth);
  if (cheese) cheese->ShowShadow(true);
}

void PantryPage::OnMoveCheese(engine::SceneObject& go, engine::Vector2 delta) {
  if (!CanDragCheese) return;
  const float s = _layoutScaleCoeff;
  const toolkit::SpriteWidget* picture = PictureOf(go);
  const float w = picture ? static_cast<float>(picture->Width()) : 0.0f;
  const float h = picture ? static_cast<float>(picture->Height()) : 0.0f;
  engine::SceneObject* parent = go.Parent();
  // Adds the local positions of the piece, its place and the place's parent; only their offsets
  // count, not any scale of their own. Times s, this gives the position in screen units measured
  // from the centre.
  const engine::Vector3 sum = LocalOf(&go) + LocalOf(parent) + LocalOf(parent ? parent->Parent() : nullptr);
  const float x = s * sum.x;
  const float y = s * sum.y;
  const engine::Platform& platform = Scene().Platform();
  const float sw = static_cast<float>(platform.ScreenWidth()) / 2.0f;
  const float sh = static_cast<float>(platform.ScreenHeight()) / 2.0f;

  float dx = delta.x;
  float dy = delta.y;
  // The picture reaches w / 2 to either side of x but upwards from y, hence the uneven tests. With
  // s = 2, w = 100, sw = 500 and x = 380, a dx of 50 would put the right edge at 530, so dx
  // becomes 500 - 100 - 380 = 20. Right and top are tested last and win if the picture is larger
  // than the screen.
  if (x - s * w / 2.0f + dx < -sw) dx = s * w / 2.0f - sw - x;
  if (y + dy < -sh) dy = -sh - y;
  if (x + s * w / 2.0f + dx > sw) dx = sw - s * w / 2.0f - x;
  if (y + s * h + dy > sh) dy = sh - s * h - y;

  const engine::Vector3 local = go.LocalPosition();
  // The limited step is in screen units and the local position in layout units: 20 on screen at s
  // = 2 moves the piece by 10.
  go.SetLocalPosition({local.x + dx / s, local.y + dy / s, local.z});
}

void PantryPage::OnMouseGetCheese(engine::Collider2D& other) {
  // Stopped first, so that no reminder speaks over the transition line.
  StopHints();
  if (MouseBig) MouseBig->StopSpeakAnimation();
  MediaPlayer* media = Application::AppMediaPlayer;
  if (media) media->StopAllSounds();

  engine::SceneObject& go = other.Object();
  Cheese* cheese = go.GetComponent<Cheese>();
  // Only a piece that is being carried can reach the mouse; one already taken cannot come twice.
  if (!cheese || !CanDragCheese) return;
  // Stays off until OnNavigatedTo turns it on again, so one visit hands over one piece.
  CanDragCheese = false;

  const std::int32_t kind = cheese->Kind;
  engine::Log::Info("mouse get cheese:" + std::to_string(kind));
  go.SetLocalPosition({0.0f, 0.0f, 0.0f});
  // Put back as it lay, so it is drawn among the others when it shows on its shelf again.
  if (toolkit::SpriteWidget* picture = PictureOf(go)) picture->SetDepth(DefaultCheeseDepth);
  // Hides the piece while the mouse has it. The stored count is not changed here, so the next
  // ShowAllCheese brings it back.
  if (engine::SceneObject* place = go.Parent()) place->SetActive(false);

  const std::string transition = "VoiceOvers/transition" + std::to_string(kind);
  engine::Duration length = engine::Duration::zero();
  if (media) {
    media->DeferredSoundPlay(transition, kTransitionDelayMs, false);
    media->PlaySound(MouseGrabsCheeseSound, false);
    length = media->GetSoundDuration(transition);
  }
  if (MouseBig) MouseBig->SetCheese(kind);

  engine::Ref<Cheese> taken = cheese;
  auto navigate = [self = engine::Ref<PantryPage>(this), visit = _visit, taken] {
    // The page, the visit or the piece may be gone by the time the speech ends, so all three are
    // checked before the clock page gets the piece.
    if (!self || self->_visit != visit || !taken) return;
    tovrin::NavigationControllerBase* navigation = tovrin::EntryPointBase::NavigationController;
    if (!navigation || !self->DigitalClockPage) {
      engine::Log::Error(self->Describe() + ": no navigation controller or DigitalClockPage");
      return;
    }
    navigation->NavitageTo(*self->DigitalClockPage, std::any(DigitalClockNavigationArgs(*taken)));
  };
  if (MouseBig) {
    MouseBig->SpeakAnimation(length, navigate);
  } else {
    navigate();
  }
}

}  // namespace hickory
