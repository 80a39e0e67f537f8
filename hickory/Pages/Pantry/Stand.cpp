/*
 * Turns the stored piece counts into what the shelves show. A redraw switches on the first places
 * of each shelf, up to its count, and rebuilds the list of shown pieces. A new piece is added
 * after such a redraw: it takes the place just past the old count, is stored, and blinks on a
 * looping timer before it joins the list and goes to the callback.
 */
#include "hickory/Pages/Pantry/Stand.h"

#include "TovrinLib/Core/Timer/DispatcherTimer.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "hickory/Application.h"
#include "hickory/OptionsProvider.h"
#include "hickory/Pages/Pantry/Cheese.h"

namespace hickory {

namespace {

// The place itself is tried before its children, so a piece may sit on the place object or below
// it.
Cheese* CheeseOf(engine::SceneObject& place) {
  if (Cheese* cheese = place.GetComponent<Cheese>()) return cheese;
  return place.GetComponentInChildren<Cheese>(true);
}

}  // namespace

const std::vector<engine::Ref<engine::SceneObject>>* Stand::Shelf(int n) const {
  switch (n) {
    case 1: return &Shelf1;
    case 2: return &Shelf2;
    case 3: return &Shelf3;
    case 4: return &Shelf4;
    default: return nullptr;
  }
}

void Stand::ShowAllCheese() {
  Cheeses.clear();
  OptionsProvider* options = Application::AppOptions;
  for (int n = 1; n <= kShelfCount; ++n) ShowCheesesOnShelf(*Shelf(n), options ? options->GetCheeseCountOnShelf(n) : 0);
}

void Stand::ShowCheesesOnShelf(const std::vector<engine::Ref<engine::SceneObject>>& shelf, int count) {
  for (std::size_t i = 0; i < shelf.size(); ++i) {
    engine::SceneObject* place = shelf[i].Get();
    if (!place) continue;
    // With a count of 2 on a shelf of five, places 0 and 1 show and 2 to 4 are hidden. An unset
    // place still uses up its index.
    const bool shown = static_cast<int>(i) < count;
    place->SetActive(shown);
    if (!shown) continue;
    if (Cheese* cheese = CheeseOf(*place)) Cheeses.emplace_back(cheese);
  }
}

bool Stand::AddCheese(std::int32_t cheeseKind, CheeseCallback callback) {
  OptionsProvider* options = Application::AppOptions;
  if (!options) return false;
  options->SetShowPantryButton(true);
  // Redrawn while the count is still the old one, so the new piece's place is hidden when its
  // blinking starts.
  ShowAllCheese();

  const auto* shelf = Shelf(cheeseKind);
  if (!shelf) {
    engine::Log::Error(Describe() + ": no shelf holds cheese of kind " + std::to_string(cheeseKind));
    return false;
  }
  // The count doubles as the index of the next free place: with 2 stored, the piece goes to index
  // 2, the third place. An index equal to the shelf's size means the shelf is full.
  const int index = options->GetCheeseCountOnShelf(cheeseKind);
  if (index < 0 || index >= static_cast<int>(shelf->size())) return false;
  engine::SceneObject* place = (*shelf)[static_cast<std::size_t>(index)].Get();
  if (!place) return false;

  // Stored before the blinking, so a piece whose animation is cut short is still counted at the
  // next redraw.
  options->ChangeCheeseCountOnShelf(cheeseKind, 1);
  CheeseAnimation(*place, std::move(callback));
  return true;
}

void Stand::StopAnimation() {
  if (tovrin::DispatcherTimer* timer = _cheeseAnimation.Get()) {
    timer->Stop();
    Scene().Destroy(*timer);
  }
  _cheeseAnimation.Reset();
}

void Stand::CheeseAnimation(engine::SceneObject& place, CheeseCallback callback) {
  // One blink runs at a time; a new one ends the old.
  StopAnimation();
  auto& timer = Object().AddComponent<tovrin::DispatcherTimer>();
  timer.Interval = kBlinkInterval;
  timer.IsLooped = true;
  timer.Tick.Add([this, placeRef = engine::Ref<engine::SceneObject>(place), ticks = 0,
                  callback = std::move(callback)](tovrin::DispatcherTimer&) mutable {
    engine::SceneObject* blinking = placeRef.Get();
    if (!blinking) {
      StopAnimation();
      return;
    }
    // Six toggles, then one more tick to show it for good: on, off, ... on.
    if (ticks++ < AmountSplash) {
      blinking->SetActive(!blinking->ActiveSelf());
      return;
    }
    blinking->SetActive(true);
    StopAnimation();
    Cheese* cheese = CheeseOf(*blinking);
    if (!cheese) {
      engine::Log::Error(Describe() + ": a place on the shelf holds no Cheese");
      return;
    }
    Cheeses.emplace_back(cheese);
    if (callback) callback(*cheese);
  });
  _cheeseAnimation = timer;
  timer.Begin();
}

}  // namespace hickory
