/*
 * Checks that notifications read from JSON become pop-ups on page b and that the answers given
 * there reach the stored settings, the opened links, the store plugin and the queue. A document is
 * parsed into a text or image notification, shown on the page, and closed by calling a button's
 * handler and stepping frames. The fixture points static settings at its own in-memory store and
 * switches off the open and close animation, then undoes both. The last tests put notifications
 * inside a news helper and follow a close on to the queue manager, or past a helper that no longer
 * exists.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "TovrinLib/Core/LocalStorage/OptionsProviderBase.h"
#include "TovrinLib/Core/Pages/Buttons/UIButtonLockableBase.h"
#include "TovrinLib/Core/Promotions/ImageNotification.h"
#include "TovrinLib/Core/Promotions/NewsHelper.h"
#include "TovrinLib/Core/Promotions/NotificationDocument.h"
#include "TovrinLib/Core/Promotions/NotifyManager.h"
#include "TovrinLib/Core/Promotions/TextNotification.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "tests/TovrinLib/Popup/PopUpKindsFixture.h"

namespace {

using tovrin::ImageNotification;
using tovrin::NotificationDocument;
using tovrin::TextNotification;

NotificationDocument Document(const std::string& json) {
  std::string error;
  const auto document = NotificationDocument::Parse(json, error);
  EXPECT_TRUE(document) << error;
  // A parse failure is reported with the parser's message, and the empty document returned in its
  // place lets the test run on to its own checks.
  return document.value_or(NotificationDocument{});
}

constexpr const char* kText = R"({"id":"7","type":"news","data":{"title":"New game!","text":"Count the stars.",
  "ok_button":{"text":"Show me","action":"https://example.org/stars?a=1"},"cancel_button":{"text":"Not now"}}})";
constexpr const char* kImage = R"({"id":"12","type":"promo","data":{"free_package":"com.tovrin.stars.free",
  "paid_package":"com.tovrin.stars","background_x":"https://example.org/stars.png"}})";

TEST(NotificationDocumentTest, FieldsComeFromTheirKeysAndThePrefixFallsBackToTheId) {
  const TextNotification text(Document(kText));
  EXPECT_EQ(text.Id(), "7");
  EXPECT_EQ(text.Type(), "news");
  EXPECT_EQ(text.NotificationId(), "notification_7");
  EXPECT_EQ(text.Title(), "New game!");
  EXPECT_EQ(text.Text(), "Count the stars.");
  EXPECT_EQ(text.OkText(), "Show me");
  EXPECT_EQ(text.OkAction(), "https://example.org/stars?a=1");
  EXPECT_EQ(text.CancelText(), "Not now");

  const ImageNotification image(Document(kImage));
  EXPECT_EQ(image.Prefix(), "12");
  EXPECT_EQ(image.FreePackage(), "com.tovrin.stars.free");
  EXPECT_EQ(image.PaidPackage(), "com.tovrin.stars");
  EXPECT_EQ(image.BackgroundUrl(), "https://example.org/stars.png");
  EXPECT_EQ(ImageNotification(Document(R"({"id":"1","data":{"prefix":"p"}})")).Prefix(), "p");

  // Members of the wrong type read as empty; a document that is no object is refused.
  const TextNotification odd(Document(R"({"id":5,"data":{"title":["x"],"ok_button":"y"}})"));
  // The number 5 is not turned into "5", and an ok button given as a string has no action inside
  // it to read.
  EXPECT_EQ(odd.Id(), "");
  EXPECT_EQ(odd.Title(), "");
  EXPECT_EQ(odd.OkAction(), "");
  std::string error;
  EXPECT_FALSE(NotificationDocument::Parse("[1]", error));
  // A key given twice is refused as well, though the JSON is otherwise an object.
  EXPECT_FALSE(NotificationDocument::Parse(R"({"id":"1","id":"2"})", error));
}

class TestOptions : public tovrin::OptionsProviderBase {
 public:
  explicit TestOptions(engine::KeyValueStore& store) : OptionsProviderBase(store) {}
};

class NotificationsOnPopUpsTest : public popup_test::PopUpKindsFixture {
 protected:
  void SetUp() override {
    PopUpKindsFixture::SetUp();
    tovrin::NotificationBase::Options = &options;
    tovrin::PopUpBase::AnimateOpenClose = false;
    ShowB();
  }
  // These are statics shared with later tests in the process, and Options points into this
  // fixture, so they are put back before the fixture goes.
  void TearDown() override {
    tovrin::PopUpBase::AnimateOpenClose = true;
    tovrin::NotificationBase::Options = nullptr;
    tovrin::NewsHelper::Instance()->Reset();
    PopUpKindsFixture::TearDown();
  }

  template <typename Button>
  static Button* ButtonOn(const engine::Ref<engine::SceneObject>& object) {
    return object ? object->GetComponent<Button>() : nullptr;
  }
  // Links and store pages must sit behind a child lock, so the tests fetch the buttons that open
  // them through this check.
  static tovrin::UIButtonLockableBase* Locked(const engine::Ref<engine::SceneObject>& object) {
    auto* button = ButtonOn<tovrin::UIButtonLockableBase>(object);
    EXPECT_TRUE(button && button->UseChildLock && button->ShowBanner);
    return button;
  }

  std::unique_ptr<engine::KeyValueStore> store = engine::KeyValueStore::OpenInMemory();
  // The store must be declared above options, which is built from it and is destroyed first.
  TestOptions options{*store};
};

TEST_F(NotificationsOnPopUpsTest, ATextNotificationShowsItsTextsAndItsLockedButtonOpensTheLink) {
  auto notification = std::make_shared<TextNotification>(Document(kText));
  int closed = 0;
  // Counts the closes, to show that the event fires once for one press.
  notification->PopUpClosed.Add([&closed] { ++closed; });
  ASSERT_TRUE(notification->Show(b));
  ASSERT_EQ(b.PopUps.size(), 1u);
  auto* popUp = dynamic_cast<tovrin::TextPopUp*>(b.PopUps[0].Get());
  ASSERT_NE(popUp, nullptr);
  EXPECT_EQ(popUp->Title->Text(), "New game!");
  EXPECT_EQ(popUp->Message->Text(), "Count the stars.");
  EXPECT_EQ(popUp->OkButtonLable->Text(), "Show me");
  EXPECT_EQ(popUp->CancelButtonLable->Text(), "Not now");
  EXPECT_TRUE(notification->NeedShowLater());

  Locked(popUp->OkButton)->HandleUsersAction();
  Frames(5);
  EXPECT_TRUE(b.PopUps.empty());
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(notification->NeedShowLater());
  // The answer is stored under "NotificationLater", the notification id "notification_7" and
  // "Value" run together.
  EXPECT_TRUE(store->HasKey("NotificationLaternotification_7Value"));
  EXPECT_EQ(scene.Platform().OpenedUrls(), (std::vector<std::string>{"https://example.org/stars?a=1"}));
}

TEST_F(NotificationsOnPopUpsTest, ATextNotificationsCancelClosesItAndItsOkOpensOnlyWebAndStoreLinks) {
  auto later = std::make_shared<TextNotification>(Document(kText));
  ASSERT_TRUE(later->Show(b));
  ButtonOn<tovrin::UIButtonSimpleBase>(b.PopUps[0]->Object().GetComponent<tovrin::TextPopUp>()->CancelButton)
      ->HandleUsersAction();
  Frames(5);
  EXPECT_TRUE(b.PopUps.empty());
  // Cancel puts the notification off: unlike the ok button, it leaves the later flag on.
  EXPECT_TRUE(later->NeedShowLater());

  // The action names a local file, so the press must open nothing and log an error instead.
  auto script = std::make_shared<TextNotification>(
      Document(R"({"id":"8","data":{"ok_button":{"text":"Go","action":"file:///etc/passwd"}}})"));
  ASSERT_TRUE(script->Show(b));
  engine::LogCapture log;
  Locked(b.PopUps[0]->Object().GetComponent<tovrin::TextPopUp>()->OkButton)->HandleUsersAction();
  EXPECT_TRUE(scene.Platform().OpenedUrls().empty());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "refused"));
}

TEST_F(NotificationsOnPopUpsTest, AnImageNotificationNeedsItsPictureAndItsYesButtonOpensTheStore) {
  auto notification = std::make_shared<ImageNotification>(Document(kImage));
  engine::LogCapture log;
  // Without Background there is nothing to show, so Show answers false and adds no pop-up to the
  // page.
  EXPECT_FALSE(notification->Show(b));
  EXPECT_TRUE(b.PopUps.empty());

  notification->Background = std::make_shared<popup_test::SizedTexture>(400, 300);
  ASSERT_TRUE(notification->Show(b));
  auto* popUp = dynamic_cast<tovrin::ImagePopUpBase*>(b.PopUps[0].Get());
  ASSERT_NE(popUp, nullptr);
  EXPECT_EQ(popUp->MarginPercent, 5);
  Frames(1);
  EXPECT_TRUE(popUp->CloseButton->ActiveSelf());
  EXPECT_FALSE(popUp->CancelButton->ActiveSelf());

  Locked(popUp->YesButton)->HandleUsersAction();
  Frames(5);
  EXPECT_TRUE(b.PopUps.empty());
  EXPECT_FALSE(notification->NeedShowLater());
  // The document names a free and a paid package, and the free one is opened; the plugin call is
  // read from the log.
  EXPECT_TRUE(log.Contains("EditorNativePlugin.ShowOtherApp(com.tovrin.stars.free)"));

  // Show does not look at NeedShowLater: the notification just answered can be shown again.
  ASSERT_TRUE(notification->Show(b));
  ButtonOn<tovrin::UIButtonSimpleBase>(b.PopUps[0]->Object().GetComponent<tovrin::ImagePopUpBase>()->CloseButton)
      ->HandleUsersAction();
  Frames(5);
  EXPECT_TRUE(b.PopUps.empty());
  EXPECT_TRUE(log.Contains(" click on CloseButton"));
}

TEST_F(NotificationsOnPopUpsTest, TheNewsShowsOnceOnTheActivePageAndAPictureLessOneLetsTheNextMessageShow) {
  tovrin::NewsHelper& news = *tovrin::NewsHelper::Instance();
  // With no notification set, the helper neither asks to be shown nor shows anything.
  EXPECT_FALSE(news.NeedShowPopUp());
  EXPECT_FALSE(news.ShowPopUp());

  // A picture promotion whose picture never came: the queue goes on to the next message.
  news.Notification = std::make_shared<ImageNotification>(Document(kImage));
  news.IsFetched = true;
  // 20 against 10 puts the pictureless helper first, so the text one can appear only after it has
  // failed.
  news.SetPriority(20);
  auto text = std::make_shared<tovrin::NewsHelper>();
  text->Notification = std::make_shared<TextNotification>(Document(kText));
  text->IsFetched = true;
  text->SetPriority(10);
  tovrin::NotifyManager manager;
  manager.Notifies = {tovrin::NewsHelper::Instance(), text};
  manager.Init();
  manager.ShowPopUps();
  // The failed attempt still marks the helper as showed, so it does not ask again.
  EXPECT_TRUE(news.IsShowed);
  EXPECT_FALSE(news.NeedShowPopUp());
  ASSERT_EQ(b.PopUps.size(), 1u);
  EXPECT_NE(b.PopUps[0]->Object().GetComponent<tovrin::TextPopUp>(), nullptr);
  EXPECT_TRUE(tovrin::NotifyManager::PopUpIsShowing());

  // Its close reaches the manager through the helper.
  ButtonOn<tovrin::UIButtonSimpleBase>(b.PopUps[0]->Object().GetComponent<tovrin::TextPopUp>()->CancelButton)
      ->HandleUsersAction();
  // With nothing left in the queue, the close clears the showing flag.
  Frames(5);
  EXPECT_FALSE(tovrin::NotifyManager::PopUpIsShowing());
}

TEST_F(NotificationsOnPopUpsTest, ANotificationClosedAfterItsHelperIsGoneDoesNotReachTheHelper) {
  // Whoever handed the notification in may keep it longer than the helper.
  auto notification = std::make_shared<TextNotification>(Document(kText));
  int closed = 0;
  notification->PopUpClosed.Add([&closed] { ++closed; });
  auto helper = std::make_shared<tovrin::NewsHelper>();
  helper->Notification = notification;
  ASSERT_TRUE(helper->ShowNotification(b));
  // The helper subscribed to the notification when showing it; the close below must pass over the
  // destroyed helper yet still call the counter added above.
  helper.reset();
  ButtonOn<tovrin::UIButtonSimpleBase>(b.PopUps[0]->Object().GetComponent<tovrin::TextPopUp>()->CancelButton)
      ->HandleUsersAction();
  Frames(5);
  EXPECT_TRUE(b.PopUps.empty());
  EXPECT_EQ(closed, 1);
}

}  // namespace
