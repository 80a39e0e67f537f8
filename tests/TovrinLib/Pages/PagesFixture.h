/*
 * Provides a small running application for page tests: a scene with a screen, a configuration, a
 * loading screen, and pages that note their lifecycle calls. A derived fixture adds pages and
 * calls Start after SetUp; its tests then step frames or send input, with Settle to run a change
 * out and Take to read the calls since the last Take. Configuration, loading screen, controller
 * and page stack are reached through static members, so TearDown has to clear them between tests.
 */
#pragma once

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "TovrinLib/Core/Application/EntryPointBase.h"
#include "TovrinLib/Toolkit/Application/ApplicationBase.h"
#include "TovrinLib/Core/Loading/LoadingPageSplashScreen.h"
#include "TovrinLib/Core/Pages/NavigationControllerBase.h"
#include "TovrinLib/Core/Popup/TextPopUpBase.h"
#include "TovrinLib/Toolkit/Pages/NavigationController.h"
#include "TovrinLib/Toolkit/Pages/PageBase.h"
#include "engine/Scene.h"
#include "toolkit/Root.h"

namespace pages_test {

using Journal = std::vector<std::string>;

// The application's configuration without its start-up: the fixture builds
// the pages and the controller itself.
class ConfigOnly : public tovrin::ApplicationBase {};

// A page that writes each lifecycle call into the journal as "name:Call".
class JournalPage : public tovrin::PageBase {
 public:
  JournalPage(Journal& journal, std::string name) : _journal(journal), _name(std::move(name)) {}

  std::function<void()> onTo;
  std::function<void()> onToCompleted;
  std::function<void()> onFromCompleted;
  bool throwInTo = false;

  void OnNavigatedTo(const std::any& arg) override {
    // An argument must hold a std::string; any_cast throws std::bad_any_cast for another type.
    Note(arg.has_value() ? "To(" + std::any_cast<std::string>(arg) + ")" : "To");
    // Thrown after the note and before the base call, so the journal shows the attempt but the
    // base does none of its entering work.
    if (throwInTo) throw std::runtime_error("the page could not be built");
    PageBase::OnNavigatedTo(arg);
    if (onTo) onTo();
  }
  void OnNavigatedToCompleted() override {
    Note("ToCompleted");
    PageBase::OnNavigatedToCompleted();
    // Last in the method, because the hook may start another page change.
    if (onToCompleted) onToCompleted();
  }
  void OnNavigatedFrom() override {
    Note("From");
    PageBase::OnNavigatedFrom();
  }
  void OnNavigatedFromCompleted() override {
    Note("FromCompleted");
    PageBase::OnNavigatedFromCompleted();
    if (onFromCompleted) onFromCompleted();
  }
  void OnOnPageLoaded() override {
    Note("Loaded");
    PageBase::OnOnPageLoaded();
  }

  const std::string& Name() const { return _name; }

 protected:
  // Takes the place of the base's promotion, so a test sees the offer as a journal entry.
  void StartExitPromotion() override { Note("Promotion"); }

 private:
  void Note(const std::string& call) { _journal.push_back(_name + ":" + call); }

  Journal& _journal;
  std::string _name;
};

// Stands in for the pop-up classes: closing takes one frame, then removes it.
class StandInPopUp : public tovrin::TextPopUpBase {
 public:
  int closeCalls = 0;
  void OnTick(float) override {}
  void Close(std::function<void()> onComplete) override {
    ++closeCalls;
    // Kept for the next OnUpdate, so a test can look at the pop-up between the request and its
    // removal.
    _onComplete = std::move(onComplete);
  }

 protected:
  void OnUpdate() override {
    if (!_onComplete) return;
    // Moved out and cleared first: the callback may remove this pop-up, so no member is touched
    // after it, and it runs once.
    auto done = std::move(_onComplete);
    _onComplete = nullptr;
    done();
  }

 private:
  std::function<void()> _onComplete;
};

class PagesFixture : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;
  static constexpr int kScreenWidth = 1000;
  static constexpr int kScreenHeight = 750;

  void SetUp() override {
    scene.Platform().SetScreen(kScreenWidth, kScreenHeight);
    // Inactive, so that none of the application's own start-up runs.
    configObject.SetActive(false);
    config = &configObject.AddComponent<ConfigOnly>();
    tovrin::EntryPointBase::Current = config;

    loadingObject.AddComponent<tovrin::LoadingPageSplashScreen>();
    loadingObject.SetActive(false);
    tovrin::EntryPointBase::Loading = loadingObject;
  }

  void TearDown() override {
    // The controller goes while the scene and its pages still exist. The static stack and index
    // cleared below outlive the fixture and would carry over into the next test.
    controller.reset();
    tovrin::EntryPointBase::ClearRegistry();
    tovrin::NavigationControllerBase::Pages.clear();
    tovrin::NavigationControllerBase::CurrentPageIndex = 0;
  }

  JournalPage& AddPage(const std::string& name) {
    engine::SceneObject& object = scene.CreateObject(name, &application);
    auto& page = object.AddComponent<JournalPage>(journal, name);
    // Hidden once the component is added; navigation shows the page when its turn comes.
    object.SetActive(false);
    return page;
  }

  // The controller over `start`, as the application makes it on its first frame.
  tovrin::NavigationController& Start(JournalPage& start) {
    controller = std::make_unique<tovrin::NavigationController>(start);
    // A plain pointer without ownership; the unique_ptr above keeps the controller alive.
    tovrin::EntryPointBase::NavigationController = controller.get();
    return *controller;
  }

  void Frames(int count, double seconds = kFrame) {
    for (int i = 0; i < count; ++i) {
      // Opens the frame's input before Step, an order the touch and key helpers keep too.
      scene.Input().BeginFrame();
      scene.Step(seconds);
    }
  }

  // One frame in which the device back key went down.
  void PressBack() {
    scene.Input().BeginFrame();
    scene.Input().PressBack();
    scene.Step(kFrame);
  }

  // One frame with a touch at `at` (pixels from the screen's centre).
  void Touch(engine::TouchPhase phase, engine::Vector2 at) {
    scene.Input().BeginFrame();
    scene.Input().SetTouch(1, phase, {kScreenWidth / 2.0f + at.x, kScreenHeight / 2.0f + at.y});
    scene.Step(kFrame);
  }
  void Tap(engine::Vector2 at) {
    Touch(engine::TouchPhase::Began, at);
    Touch(engine::TouchPhase::Ended, at);
  }

  // Steps until the running change is over (or gives up after five seconds).
  void Settle() {
    for (int i = 0; i < 300 && controller->IsNavigationRan(); ++i) Frames(1);
    // A failed ASSERT leaves just this helper; the test goes on with its next line.
    ASSERT_FALSE(controller->IsNavigationRan());
  }

  // Empties the journal as it returns it, so two checks do not see the same call.
  Journal Take() { return std::exchange(journal, {}); }

  std::vector<std::string> Stack() const {
    std::vector<std::string> names;
    for (const auto& page : tovrin::NavigationControllerBase::Pages) {
      // An entry whose page is gone tests as empty and gets a placeholder instead of being
      // followed.
      names.push_back(page ? page->Object().Name() : std::string("(gone)"));
    }
    return names;
  }

  StandInPopUp& OpenPopUp(JournalPage& page, const std::string& name) {
    engine::SceneObject& object = scene.CreateObject(name, &page.Object());
    auto& popUp = object.AddComponent<StandInPopUp>();
    // Appended directly, without a template; the newest pop-up stands last, which is the one Back
    // closes first.
    page.PopUps.emplace_back(popUp);
    return popUp;
  }

  // The journal outlives the scene, whose teardown still disables pages.
  Journal journal;
  engine::Scene scene{1};
  // These references are filled in order of declaration: the root needs the scene, the application
  // the root, the loading page the application.
  toolkit::Root& ui = toolkit::Root::Create(scene);
  engine::SceneObject& configObject = scene.CreateObject("Config");
  engine::SceneObject& application = scene.CreateObject("Application", &ui.Object());
  engine::SceneObject& loadingObject = scene.CreateObject("Loading Page", &application);
  ConfigOnly* config = nullptr;
  std::unique_ptr<tovrin::NavigationController> controller;
};

}  // namespace pages_test
