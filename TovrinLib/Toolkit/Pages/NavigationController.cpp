/*
 * Keeps the page stack and carries out each change of page. A request moves CurrentPageIndex or
 * cuts the stack, and MakeNavigation gives the change an id and runs it as a slide or behind the
 * loading screen. Begin raises _isNavigationRan, which makes further requests return early, and
 * End lowers it before the completion calls. A slide ends when its storyboard completes, a
 * loading-page change when the new page raises OnPageLoaded. Going back keeps the old page in the
 * stack until the change completes, while going home cuts the stack as soon as the change has been
 * started.
 */
#include "TovrinLib/Toolkit/Pages/NavigationController.h"

#include <algorithm>
#include <memory>

#include "TovrinLib/Core/Animations/DoubleAnimation.h"
#include "TovrinLib/Core/Animations/Storyboard.h"
#include "TovrinLib/Core/Loading/LoadingPageSplashScreen.h"
#include "TovrinLib/Core/StandardClassesExtended/SceneObjectExtendetMethods.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "toolkit/Panel.h"

namespace tovrin {

namespace {

template <typename F>
void CallPage(NavigationControl& page, const char* what, F&& call) {
  engine::Scene::Guard(&page, what, std::forward<F>(call));
}

// Hiding comes first, so the pop-up is off the screen whenever the destruction takes effect.
void ClosePopUpAtOnce(PopUpBase& popUp) {
  popUp.Object().SetActive(false);
  SceneObjectExtendetMethods::Destroy(&popUp.Object());
}

}  // namespace

NavigationController::NavigationController(NavigationControl& startPage)
    : NavigationControllerBase(startPage), _startPage(startPage) {
  Pages.clear();
  Pages.emplace_back(startPage);
  // Zero in a fresh process already; written so that a second controller in
  // the same process (tests, a module host) starts from a consistent stack.
  CurrentPageIndex = 0;

  // The page must be active before EnterPage, whose fallback wait is started only on an active
  // page.
  startPage.Object().SetActive(true);
  EnterPage(startPage, std::any());
}

NavigationController::~NavigationController() {
  // A change still running would continue into a controller that is gone.
  if (Storyboard* slide = _slide.Get()) slide->Completed.Clear();
  engine::SceneObject* loading = EntryPointBase::Loading.Get();
  auto* screen = loading ? loading->GetComponent<LoadingPageSplashScreen>() : nullptr;
  // Zero means that no change of this controller holds the loading screen; its callback is then
  // left alone.
  if (screen && _loadingScreenChange != 0) screen->OnRenderFirstly = nullptr;
}

NavigationControl* NavigationController::ActivPage() const {
  // Both ends are checked while the index is still signed, since a negative value cast to size_t
  // would become huge. A null result can also mean that the page in the slot is gone.
  if (CurrentPageIndex < 0 || static_cast<std::size_t>(CurrentPageIndex) >= Pages.size()) return nullptr;
  return Pages[static_cast<std::size_t>(CurrentPageIndex)].Get();
}

// An open pop-up counts as a step back, so on the start page GoBack closes it first and quits only
// when none is left.
bool NavigationController::CanGoBack() const {
  if (CurrentPageIndex > 0) return true;
  const NavigationControl* page = ActivPage();
  return page && std::any_of(page->PopUps.begin(), page->PopUps.end(),
                             [](const engine::Ref<PopUpBase>& popUp) { return !popUp.IsEmpty(); });
}

// --- Requests ---------------------------------------------------------------

void NavigationController::NavitageTo(IPageBaseLink& nextPage, const std::any& newPageArgs) {
  NavitageTo(nextPage, newPageArgs, DefaultLoadType());
}

void NavigationController::NavitageTo(IPageBaseLink& nextPage, const std::any& newPageArgs, LoadPage loadType) {
  if (_isNavigationRan) return;

  auto* next = dynamic_cast<NavigationControl*>(&nextPage);
  NavigationControl* current = ActivPage();
  if (!next || next->IsDestroyed() || !current) {
    engine::Log::Error("NavigationController: NavitageTo needs a page to go to and a page being shown");
    return;
  }
  // Moving a page onto itself would slide it out and in at once.
  if (next == current) return;

  ++CurrentPageIndex;
  const auto index = static_cast<std::size_t>(CurrentPageIndex);
  // A slot above the old index may still hold a page that was just left backward. With the stack
  // [A, B] and a step back to A, a request for C from A's OnNavigatedToCompleted finds B still in
  // slot 1 and overwrites it, giving [A, C].
  if (index < Pages.size()) {
    Pages[index] = next;
  } else {
    Pages.emplace_back(next);
  }
  MakeNavigation(current->Object(), next->Object(), NaivgationDirection::Present, newPageArgs, loadType);
}

void NavigationController::GoBack(const std::any& prevPageArgs) { GoBack(prevPageArgs, DefaultLoadType()); }

void NavigationController::GoBack(const std::any& prevPageArgs, LoadPage loadType) {
  if (_isNavigationRan) return;
  if (!CanGoBack()) {
    QuitApplication();
    return;
  }

  NavigationControl* current = ActivPage();
  if (!current) {
    engine::Log::Error("NavigationController: the page index lies outside the page stack");
    return;
  }

  // Pop-ups destroyed elsewhere leave empty references; without this, back() could return one and
  // the Close call below would have no object.
  std::erase_if(current->PopUps, [](const engine::Ref<PopUpBase>& popUp) { return popUp.IsEmpty(); });
  if (!current->PopUps.empty()) {
    // The newest pop-up closes first. It leaves the list before Close runs, so another back
    // request during its closing goes on to the next pop-up or page. The callback holds a
    // reference and checks it, because the pop-up may be gone by then.
    const engine::Ref<PopUpBase> popUp = current->PopUps.back();
    current->PopUps.pop_back();
    engine::Scene::Guard(popUp.Get(), "Close", [&] {
      popUp->Close([popUp] {
        if (PopUpBase* closed = popUp.Get()) ClosePopUpAtOnce(*closed);
      });
    });
    return;
  }

  // The index is at least 1 here: CanGoBack was true, and if that was due to a pop-up alone, the
  // branch above has already returned.
  NavigationControl* previous = Pages[static_cast<std::size_t>(CurrentPageIndex) - 1].Get();
  if (!previous) {
    engine::Log::Error("NavigationController: the page below the current one is gone");
    return;
  }
  // Lowered only after all checks have passed, so a failed request leaves the position unchanged.
  // The page being left stays in Pages above the index until RemoveLeftPage takes it out.
  --CurrentPageIndex;
  MakeNavigation(current->Object(), previous->Object(), NaivgationDirection::Dismiss, prevPageArgs, loadType);
}

void NavigationController::GoToStartPage() { GoToStartPage(DefaultLoadType()); }

void NavigationController::GoToStartPage(LoadPage loadTypy) {
  if (_isNavigationRan || Pages.empty()) return;

  NavigationControl* top = Pages.back().Get();
  NavigationControl* first = Pages.front().Get();
  if (!top || !first) {
    engine::Log::Error("NavigationController: a page of the page stack is gone");
    return;
  }
  // Already home.
  if (top == first) return;

  // Pop-ups of the page being left are removed without their closing step, since the whole page is
  // going away.
  for (const engine::Ref<PopUpBase>& popUp : top->PopUps) {
    if (PopUpBase* open = popUp.Get()) ClosePopUpAtOnce(*open);
  }
  top->PopUps.clear();

  MakeNavigation(top->Object(), first->Object(), NaivgationDirection::Dismiss, std::any(), loadTypy);

  // The change holds its own references to both pages, so the stack can be cut while it runs. From
  // [A, B, C] the stack becomes [A] while C gives way to A; B takes no part, and RemoveLeftPage
  // later finds nothing above index 0.
  Pages.clear();
  Pages.emplace_back(first);
  CurrentPageIndex = 0;
}

void NavigationController::MakeNavigation(engine::SceneObject& currentGo, engine::SceneObject& nextGo,
                                          NaivgationDirection direction, const std::any& newPageArgs,
                                          LoadPage loadType) {
  auto* current = currentGo.GetComponent<NavigationControl>();
  auto* next = nextGo.GetComponent<NavigationControl>();
  if (!current || !next) {
    engine::Log::Error("NavigationController: '" + currentGo.Name() + "' or '" + nextGo.Name() + "' is not a page");
    return;
  }
  if (current == next) {
    // A page stacked twice in a row: going back over it changes nothing on screen.
    if (direction == NaivgationDirection::Dismiss) RemoveLeftPage(*current);
    return;
  }

  // Ids start at 1, which keeps 0 free to mean that no change holds the loading screen.
  const Change change{++_lastChangeId, current, next, direction};
  switch (loadType) {
    case LoadPage::LoadingPage: LoadBehindScreen(change, newPageArgs); break;
    case LoadPage::Scrolling: Slide(change, newPageArgs); break;
    default: break;
  }
}

// --- Slide ------------------------------------------------------------------

void NavigationController::Slide(const Change& change, const std::any& args) {
  Begin(change);
  NavigationControl& current = *change.current;
  NavigationControl& next = *change.next;

  // The screen width in pixels is the slide's distance in local units.
  const float width = static_cast<float>(Scene().Platform().ScreenWidth());
  // Present gives 1 and Dismiss gives -1. On a screen 1080 wide the new page starts at x = 1080
  // when going forward and at -1080 when going back.
  const float sign = static_cast<float>(static_cast<std::int32_t>(change.direction));

  next.Object().SetLocalPosition({width * sign, 0.0f, 0.0f});
  // The new page is placed outside the screen before it is activated, so it does not appear over
  // the old one. Both pages stay active for the whole slide.
  next.Object().SetActive(true);
  CallPage(current, "OnNavigatedFrom", [&] { current.OnNavigatedFrom(); });
  EnterPage(next, args);

  auto slide = std::make_shared<DoubleAnimation>();
  slide->From = 0.0f;
  slide->To = width;
  slide->Duration = NavigationAnimationDuration;
  // The two pages stay exactly one width apart. Going forward with width 1080 and value 270, the
  // leaving page is at -270 and the entering one at 810. The references are checked on each tick,
  // so a page destroyed midway is simply no longer moved.
  slide->Tick.Add([currentObject = engine::Ref<engine::SceneObject>(current.Object()),
                   nextObject = engine::Ref<engine::SceneObject>(next.Object()), width, sign](float value) {
    if (engine::SceneObject* leaving = currentObject.Get()) {
      engine::Vector3 position = leaving->LocalPosition();
      position.x = -(value * sign);
      leaving->SetLocalPosition(position);
    }
    if (engine::SceneObject* entering = nextObject.Get()) {
      entering->SetLocalPosition({(width - value) * sign, 0.0f, 0.0f});
    }
  });

  // A storyboard on an inactive object would never step, and the change would never end.
  engine::SceneObject& host = current.Object().ActiveInHierarchy() ? current.Object() : next.Object();
  Storyboard& storyboard = host.AddComponent<Storyboard>();
  storyboard.Children.push_back(std::move(slide));
  // The change is captured by value because the handler runs after the caller's copy is gone.
  storyboard.Completed.Add([this, change](Storyboard&) { CompleteSlide(change); });
  // Kept so that the destructor can detach the handler above, which captures this.
  _slide = storyboard;
  storyboard.Begin();
}

void NavigationController::CompleteSlide(const Change& change) {
  // Must precede the calls below: a request made from them would otherwise be dropped, and its own
  // Begin would be undone by a later End.
  End();

  if (NavigationControl* current = change.current.Get()) {
    CallPage(*current, "OnNavigatedFromCompleted", [&] { current->OnNavigatedFromCompleted(); });
  }
  if (NavigationControl* next = change.next.Get()) {
    next->Object().SetLocalPosition(engine::Vector3::Zero());
    CallPage(*next, "OnNavigatedToCompleted", [&] { next->OnNavigatedToCompleted(); });
    if (auto* panel = next->Object().GetComponent<toolkit::Panel>()) panel->MarkForRebuild();
  }

  // Read again, because the page calls above may have destroyed the page.
  NavigationControl* current = change.current.Get();
  if (!current) return;
  // A change started from the completion steps may be bringing this page back.
  if (!IsEntering(*current)) {
    current->Object().SetActive(false);
    current->Object().SetLocalPosition(engine::Vector3::Zero());
  }
  // After a forward change the old page stays in the stack, as the one to go back to.
  if (change.direction == NaivgationDirection::Dismiss) RemoveLeftPage(*current);
}

// --- Loading page -------------------------------------------------------------

void NavigationController::LoadBehindScreen(const Change& change, const std::any& args) {
  engine::SceneObject* loading = EntryPointBase::Loading.Get();
  auto* screen = loading ? loading->GetComponent<LoadingPageSplashScreen>() : nullptr;
  // Activated before the check, since IsActiveAndEnabled cannot hold while the object is off. If
  // the check fails it is switched off again and the change runs as a slide.
  if (screen) loading->SetActive(true);
  // Without a screen that can be drawn, nothing would ever continue the change.
  if (!screen || !screen->IsActiveAndEnabled()) {
    if (loading && screen) loading->SetActive(false);
    Slide(change, args);
    return;
  }

  Begin(change);
  _loadingScreenChange = change.id;
  // The callback keeps its own copies of the change and the arguments, as it runs after this
  // method's caller may have returned.
  screen->OnRenderFirstly = [this, change, args] { ContinueBehindScreen(change, args); };
  screen->ResetCounters();
}

void NavigationController::ContinueBehindScreen(const Change& change, const std::any& args) {
  NavigationControl* next = change.next.Get();
  if (!next) {
    engine::Log::Error("NavigationController: the page to show went away behind the loading screen");
    // The change is given up, so the lock and the loading screen are both released; otherwise
    // requests would be dropped from here on.
    End();
    HideLoadingScreen(change);
    return;
  }

  // The loading screen covers the change, so the old page can be hidden before the new one is
  // shown and no movement is needed.
  if (NavigationControl* current = change.current.Get()) {
    CallPage(*current, "OnNavigatedFrom", [&] { current->OnNavigatedFrom(); });
    current->Object().SetActive(false);
  }

  next->Object().SetLocalPosition(engine::Vector3::Zero());
  next->Object().SetActive(true);
  EnterPage(*next, args);

  _nextPageLoaded =
      next->OnPageLoaded.Connect([this, change](NavigationControl& sender) { OnNextPageLoaded(change, sender); });

  // Fetched anew, because OnNavigatedTo has run in between and may have destroyed the old page.
  if (NavigationControl* current = change.current.Get()) {
    CallPage(*current, "OnNavigatedFromCompleted", [&] { current->OnNavigatedFromCompleted(); });
    if (change.direction == NaivgationDirection::Dismiss) RemoveLeftPage(*current);
  }
}

// Finishes the change once the new page reports that it has loaded. The screen is hidden last, so
// it still covers what the page does in OnNavigatedToCompleted.
void NavigationController::OnNextPageLoaded(const Change& change, NavigationControl& sender) {
  _nextPageLoaded.Disconnect();
  End();
  CallPage(sender, "OnNavigatedToCompleted", [&] { sender.OnNavigatedToCompleted(); });
  HideLoadingScreen(change);
}

// If change 4 is finishing and its completion step has started change 5 behind the screen,
// _loadingScreenChange is 5 and the call for 4 leaves the screen up.
void NavigationController::HideLoadingScreen(const Change& change) {
  // A loading-page change started from OnNavigatedToCompleted owns the screen now.
  if (_loadingScreenChange != change.id) return;
  _loadingScreenChange = 0;
  if (engine::SceneObject* loading = EntryPointBase::Loading.Get()) loading->SetActive(false);
}

// --- Helpers ------------------------------------------------------------------

void NavigationController::Begin(const Change& change) {
  _isNavigationRan = true;
  // Lets IsEntering tell a finishing change that its old page is already being brought back, so
  // that page is not switched off.
  _entering = change.next;
}

void NavigationController::End() {
  _isNavigationRan = false;
  _entering.Reset();
}

void NavigationController::EnterPage(NavigationControl& page, const std::any& args) {
  bool failed = false;
  CallPage(page, "OnNavigatedTo", [&] {
    try {
      page.OnNavigatedTo(args);
    } catch (...) {
      failed = true;
      // Rethrown so that Guard still receives the error; the flag carries the failure past it to
      // the check below.
      throw;
    }
  });
  // The change, or the start of the game, waits for OnPageLoaded; a page
  // that failed before starting its wait would hold it up for ever.
  if (failed && page.IsActiveAndEnabled() && !page.IsLoadScreenWaitRunning()) {
    // A negative wait time is raised to 0. If the page had already begun its wait before throwing,
    // that one is kept.
    page.BeginLoadScreenWait(std::max(page.WaitTimeLoadScreen, 0.0f));
  }
}

bool NavigationController::IsEntering(const NavigationControl& page) const {
  return _isNavigationRan && _entering == &page;
}

void NavigationController::RemoveLeftPage(const NavigationControl& page) {
  // The page left backward sits above the new index; searching from the top
  // leaves alone an earlier visit of the same page lower in the stack.
  for (std::size_t i = Pages.size(); i-- > 0;) {
    // Slots up to the index belong to the remaining stack. Going back from the top of [A, B, A]
    // sets the index to 1, so slot 2 is erased and the A in slot 0 stays.
    if (static_cast<std::int64_t>(i) <= CurrentPageIndex) break;
    if (Pages[i] == &page) {
      Pages.erase(Pages.begin() + static_cast<std::ptrdiff_t>(i));
      return;
    }
  }
}

}  // namespace tovrin
