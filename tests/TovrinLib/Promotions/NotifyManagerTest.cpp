/*
 * Checks the order in which a queue manager shows its messages and what moves it from one to the
 * next. Stub helpers write their calls into a shared journal; a test fills Notifies, calls Init,
 * then ShowPopUps, and compares the entries made since the last Take. Closing a stub raises the
 * event that makes the manager go on to the next message or clear its static showing flag.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "TovrinLib/Core/Promotions/NotifyManager.h"

namespace {

using tovrin::NotifyManager;
using tovrin::NotifyStatus;
using Journal = std::vector<std::string>;

// A message that writes "show:name" when asked to show and answers as told.
class StubHelper : public tovrin::NotifyHelperBase {
 public:
  enum class Answer { Shows, ShowsNothing, Throws };

  StubHelper(Journal& journal, std::string name, int priority, NotifyStatus status, Answer answer = Answer::Shows)
      : _journal(journal), _name(std::move(name)), _answer(answer) {
    SetPriority(priority);
    SetStatus(status);
  }

  bool wants = true;

  void Init() override { _journal.push_back("init:" + _name); }
  // The entry is written before the answer, so an attempt that throws or shows nothing can still
  // be seen in the journal.
  bool ShowPopUp() override {
    _journal.push_back("show:" + _name);
    if (_answer == Answer::Throws) throw std::runtime_error("no page");
    return _answer == Answer::Shows;
  }
  bool NeedShowPopUp() const override { return wants; }
  void UnloadResoursesIfNotShowed() override { _journal.push_back("unload:" + _name); }
  // The pop-up was closed.
  void Close() { OnPopUpClosedEvent(); }

 private:
  Journal& _journal;
  std::string _name;
  Answer _answer;
};

class NotifyManagerTest : public ::testing::Test {
 protected:
  StubHelper& Add(std::string name, int priority, NotifyStatus status,
                  StubHelper::Answer answer = StubHelper::Answer::Shows) {
    auto helper = std::make_shared<StubHelper>(journal, std::move(name), priority, status, answer);
    manager.Notifies.push_back(helper);
    return *helper;
  }

  Journal Take() { return std::exchange(journal, {}); }

  // The flag is static and would carry over into the next test.
  void TearDown() override { NotifyManager::SetPopUpIsShowing(false); }

  // Helpers hold a reference to the journal, so it is declared above the manager, which is
  // destroyed first.
  Journal journal;
  NotifyManager manager;
};

TEST_F(NotifyManagerTest, ARequiredMessageComesFirstAndAnOptionalOneFollowsOnlyUpToTheLimit) {
  StubHelper& optional = Add("optional", 20, NotifyStatus::Optional);
  StubHelper& required = Add("required", 50, NotifyStatus::Required);
  StubHelper& second = Add("second", 10, NotifyStatus::Optional);
  manager.Init();
  EXPECT_EQ(Take(), (Journal{"init:optional", "init:required", "init:second"}));

  manager.ShowPopUps();
  EXPECT_EQ(Take(), (Journal{"show:required"}));
  EXPECT_TRUE(NotifyManager::PopUpIsShowing());

  required.Close();
  EXPECT_EQ(Take(), (Journal{"show:optional"}));

  // One optional message is all until the counter is reset.
  optional.Close();
  // The second message is unloaded but stays queued: after the counter is reset, the same one is
  // shown.
  EXPECT_EQ(Take(), (Journal{"unload:second"}));
  EXPECT_FALSE(NotifyManager::PopUpIsShowing());

  manager.ResetShowsCounter();
  manager.ShowPopUps(false);
  EXPECT_EQ(Take(), (Journal{"show:second"}));
  second.Close();
  EXPECT_EQ(Take(), Journal{});
  EXPECT_TRUE(manager.Notifies.empty());
}

TEST_F(NotifyManagerTest, OfEqualPrioritiesTheLaterInTheQueueIsShownFirst) {
  Add("first", 20, NotifyStatus::Required);
  Add("later", 20, NotifyStatus::Required);
  // The highest priority does not help a helper that does not want to be shown.
  Add("quiet", 90, NotifyStatus::Required).wants = false;
  manager.Init();
  Take();
  manager.ShowPopUps();
  EXPECT_EQ(Take(), (Journal{"show:later"}));
}

TEST_F(NotifyManagerTest, RunOnlyOnceShowsOnceAndAPlainCallAlwaysTries) {
  StubHelper& a = Add("a", 1, NotifyStatus::Required);
  Add("b", 2, NotifyStatus::Required);
  manager.Init();
  Take();
  manager.ShowPopUps(true);
  manager.ShowPopUps(true);
  EXPECT_EQ(Take(), (Journal{"show:b"}));
  // Passing false goes past the once-only rule, and a is shown although b has not been closed.
  manager.ShowPopUps(false);
  EXPECT_EQ(Take(), (Journal{"show:a"}));
  a.Close();
  EXPECT_EQ(Take(), Journal{});
}

TEST_F(NotifyManagerTest, AHelperThatShowsNothingIsDroppedAndTheNextTriedAtOnce) {
  Add("shows", 10, NotifyStatus::Optional);
  Add("throws", 30, NotifyStatus::Optional, StubHelper::Answer::Throws);
  Add("nothing", 40, NotifyStatus::Optional, StubHelper::Answer::ShowsNothing);
  manager.Init();
  Take();
  manager.ShowPopUps();
  // Priorities 40, 30 and 10 give the order. The two failures do not use up the limit of one
  // optional message, or the last would not be shown.
  EXPECT_EQ(Take(), (Journal{"show:nothing", "show:throws", "show:shows"}));
  EXPECT_TRUE(NotifyManager::PopUpIsShowing());
  EXPECT_TRUE(manager.Notifies.empty());
}

TEST_F(NotifyManagerTest, AManagerGoneBeforeItsHelpersNoLongerHearsThem) {
  auto helper = std::make_shared<StubHelper>(journal, "lives on", 1, NotifyStatus::Required);
  {
    NotifyManager shortLived;
    shortLived.Notifies.push_back(helper);
    shortLived.Init();
  }
  Take();
  // The manager must have ended its subscription when it was destroyed, for this close would
  // otherwise call into a dead object.
  helper->Close();
  EXPECT_EQ(Take(), Journal{});
}

}  // namespace
