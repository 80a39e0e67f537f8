#pragma once

#include <any>
#include <cstdint>

#include "TovrinLib/Core/Pages/NavigationControllerBase.h"
#include "engine/Connection.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Time.h"

namespace engine {
class SceneObject;
}

namespace tovrin {

class Storyboard;

// The one navigation controller: shows each page change as a horizontal
// slide of both pages or behind the loading screen, calls the lifecycle of
// both pages in a fixed order, and drops requests while a change runs.
//
// Each change keeps the two pages it moves between from its start to its
// completion, so a request made from a completion step (a page's
// OnNavigatedToCompleted starting the next change) finds the controller free
// and is not confused with the change that is finishing.
class NavigationController : public NavigationControllerBase {
 public:
  enum class NaivgationDirection : std::int32_t { Dismiss = -1, Present = 1 };

  static constexpr engine::Duration NavigationAnimationDuration{300};

  // Stacks the start page, shows it and begins its first visit.
  explicit NavigationController(NavigationControl& startPage);
  ~NavigationController() override;

  using NavigationControllerBase::GoBack;
  using NavigationControllerBase::GoToStartPage;
  using NavigationControllerBase::NavitageTo;

  NavigationControl* ActivPage() const override;
  bool CanGoBack() const override;
  bool IsNavigationRan() const override { return _isNavigationRan; }

  void NavitageTo(IPageBaseLink& nextPage, const std::any& newPageArgs) override;
  void NavitageTo(IPageBaseLink& nextPage, const std::any& newPageArgs, LoadPage loadType) override;
  void GoBack(const std::any& prevPageArgs) override;
  void GoBack(const std::any& prevPageArgs, LoadPage loadType) override;
  void GoToStartPage() override;
  void GoToStartPage(LoadPage loadTypy) override;

 protected:
  virtual void MakeNavigation(engine::SceneObject& currentGo, engine::SceneObject& nextGo,
                              NaivgationDirection direction, const std::any& newPageArgs, LoadPage loadType);

 private:
  struct Change {
    std::uint64_t id = 0;
    engine::Ref<NavigationControl> current;
    engine::Ref<NavigationControl> next;
    NaivgationDirection direction = NaivgationDirection::Present;
  };

  void Slide(const Change& change, const std::any& args);
  void CompleteSlide(const Change& change);

  void LoadBehindScreen(const Change& change, const std::any& args);
  void ContinueBehindScreen(const Change& change, const std::any& args);
  void OnNextPageLoaded(const Change& change, NavigationControl& sender);
  void HideLoadingScreen(const Change& change);

  void Begin(const Change& change);
  void End();
  // OnNavigatedTo, with the load-screen wait guaranteed even when it throws.
  static void EnterPage(NavigationControl& page, const std::any& args);
  // Is `page` the page that a running change is bringing in?
  bool IsEntering(const NavigationControl& page) const;
  void RemoveLeftPage(const NavigationControl& page);

  bool _isNavigationRan = false;
  engine::Ref<NavigationControl> _startPage;
  std::uint64_t _lastChangeId = 0;
  engine::Ref<NavigationControl> _entering;
  // The change that showed the loading screen; only that one hides it.
  std::uint64_t _loadingScreenChange = 0;

  engine::Ref<Storyboard> _slide;
  engine::Connection _nextPageLoaded;
};

}  // namespace tovrin
