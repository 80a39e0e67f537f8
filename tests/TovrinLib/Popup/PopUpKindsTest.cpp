/*
 * Runs the four kinds of pop-up on a shown page and checks what each adds to the common slide:
 * font sizes, button layouts, text placement, the veil, picture fitting and how each one ends.
 * Most tests call ShowB first, because pop-ups are opened through page B, then open one, step
 * frames and read its parts. Waits of 45 frames let a slide finish, while waits of 10 leave it
 * half done. Where a pop-up may be destroyed on the way, a Ref is taken beforehand and asked
 * afterwards whether the object is gone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/Log.h"
#include "tests/TovrinLib/Popup/PopUpKindsFixture.h"

namespace {

using engine::Vector2;
using popup_test::PopUpKindsFixture;
using tovrin::TextAlignment;
using tovrin::TextPopUp;
using tovrin::TextPopupType;
using toolkit::Pivot;

class PopUpKindsTest : public PopUpKindsFixture {
 protected:
  TextPopUp& OpenText() {
    auto* popUp = dynamic_cast<TextPopUp*>(b.CreatePopUp());
    // ASSERT_NE would return without a value, which a function that returns a reference cannot do,
    // so this is an EXPECT.
    EXPECT_NE(popUp, nullptr);
    return *popUp;
  }
  tovrin::ImagePopUp& OpenImage() {
    auto* popUp = dynamic_cast<tovrin::ImagePopUp*>(b.CreateImagePopUp());
    EXPECT_NE(popUp, nullptr);
    return *popUp;
  }

  static Vector2 Offset(const engine::Ref<engine::SceneObject>& button) {
    return button->GetComponent<toolkit::Anchor>()->RelativeOffset;
  }
  static Vector2 Size(const engine::Ref<engine::SceneObject>& button) {
    return button->GetComponent<toolkit::Stretch>()->RelativeSize;
  }
  static void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-6f);
    EXPECT_NEAR(actual.y, expected.y, 1e-6f);
  }
};

TEST_F(PopUpKindsTest, FontSizesAreAUnitOfTheScreenTimesEachLabelsFactor) {
  // The rows fit factors of 20 for title, later and OK, 19 for the message and 18 for cancel, with
  // the fraction cut off, not rounded: 20 x 3.84 = 76.8 gives 76, and 18 x 1.32 = 23.76 gives 23.
  // In the three landscape rows the unit is 0.00275 of the height, such as 1080 x 0.00275 = 2.97.
  const struct {
    int width, height;
    int title, message, cancel, later, ok;
  } screens[] = {
      {1920, 1080, 59, 56, 53, 59, 59},  // unit 2.97
      {1080, 1920, 76, 72, 69, 76, 76},  // portrait: unit 3.84
      {800, 480, 26, 25, 23, 26, 26},    // the smallest screen: unit 1.32
      {2048, 1536, 84, 80, 76, 84, 84},  // the largest: unit 4.224
  };
  ShowB();
  for (const auto& screen : screens) {
    SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
    // Set before the pop-up is opened, since the sizes are expected to be right for this screen as
    // soon as it exists.
    scene.Platform().SetScreen(screen.width, screen.height);
    TextPopUp& popUp = OpenText();
    EXPECT_EQ(popUp.Title->FontSize(), screen.title);
    EXPECT_EQ(popUp.Message->FontSize(), screen.message);
    EXPECT_EQ(popUp.CancelButtonLable->FontSize(), screen.cancel);
    EXPECT_EQ(popUp.LaterButtonLabel->FontSize(), screen.later);
    EXPECT_EQ(popUp.OkButtonLable->FontSize(), screen.ok);
  }

  // The title's factor waits for the next sizing; any other one sizes all at once.
  scene.Platform().SetScreen(1920, 1080);
  TextPopUp& popUp = OpenText();
  popUp.SetTitleFontSize(10.0f);
  EXPECT_EQ(popUp.Title->FontSize(), 59);
  // This sizes all labels, so the title's waiting factor takes effect as well: 10 x 2.97 = 29.7,
  // cut to 29 for both.
  popUp.SetOkFontSize(10.0f);
  EXPECT_EQ(popUp.Title->FontSize(), 29);
  EXPECT_EQ(popUp.OkButtonLable->FontSize(), 29);
}

TEST_F(PopUpKindsTest, TheButtonCountLaysTheButtonsOutAcrossTheFrame) {
  ShowB();
  // okLeft only swaps the places of OK and Cancel: with two buttons OK is at x -0.24 and Cancel at
  // 0.24 when it is false, and the other way round when it is true. Later stays at 0 in a row of
  // three. Sizes do not depend on it.
  const struct {
    int count;
    bool okLeft;
    bool cancelShown, laterShown;
    Vector2 okSize, okAt, cancelSize, cancelAt, laterSize, laterAt;
  } rows[] = {
      // One: OK alone in the middle, sizes as the template had them.
      {1, false, false, false, {0.3f, 0.1f}, {0.0f, -0.3f}, {0.3f, 0.1f}, {0.1f, -0.3f}, {0.3f, 0.1f}, {0.1f, -0.3f}},
      {2, false, true, false, {0.34f, 0.17f}, {-0.24f, -0.3f}, {0.34f, 0.17f}, {0.24f, -0.3f}, {0.3f, 0.1f}, {0.1f, -0.3f}},
      {2, true, true, false, {0.34f, 0.17f}, {0.24f, -0.3f}, {0.34f, 0.17f}, {-0.24f, -0.3f}, {0.3f, 0.1f}, {0.1f, -0.3f}},
      {3, false, true, true, {0.24f, 0.18f}, {-0.32f, -0.3f}, {0.225f, 0.17f}, {0.32f, -0.3f}, {0.225f, 0.17f}, {0.0f, -0.3f}},
      {3, true, true, true, {0.24f, 0.18f}, {0.32f, -0.3f}, {0.225f, 0.17f}, {-0.32f, -0.3f}, {0.225f, 0.17f}, {0.0f, -0.3f}},
      // Other counts change nothing.
      {0, true, true, true, {0.3f, 0.1f}, {0.1f, -0.3f}, {0.3f, 0.1f}, {0.1f, -0.3f}, {0.3f, 0.1f}, {0.1f, -0.3f}},
      {4, true, true, true, {0.3f, 0.1f}, {0.1f, -0.3f}, {0.3f, 0.1f}, {0.1f, -0.3f}, {0.3f, 0.1f}, {0.1f, -0.3f}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::to_string(row.count) + (row.okLeft ? " ok left" : " ok right"));
    // A new pop-up for each row: a count sets only the buttons it shows, so a reused pop-up would
    // carry over sizes and places from the row before.
    TextPopUp& popUp = OpenText();
    popUp.SetButtonsCount(row.count, row.okLeft);
    EXPECT_TRUE(popUp.OkButton->ActiveSelf());
    EXPECT_EQ(popUp.CancelButton->ActiveSelf(), row.cancelShown);
    EXPECT_EQ(popUp.LaterButton->ActiveSelf(), row.laterShown);
    ExpectNear(Size(popUp.OkButton), row.okSize);
    ExpectNear(Offset(popUp.OkButton), row.okAt);
    ExpectNear(Size(popUp.CancelButton), row.cancelSize);
    ExpectNear(Offset(popUp.CancelButton), row.cancelAt);
    ExpectNear(Size(popUp.LaterButton), row.laterSize);
    ExpectNear(Offset(popUp.LaterButton), row.laterAt);
  }
}

TEST_F(PopUpKindsTest, SizeTypeAndAlignmentsPlaceTheTexts) {
  ShowB();
  TextPopUp& popUp = OpenText();
  toolkit::Anchor& message = *popUp.Message->Object().GetComponent<toolkit::Anchor>();

  popUp.SetSizeType(TextPopupType::FullScreenPopup);
  ExpectNear(popUp.PopupRelativeSize, {0.94f, 0.94f});
  // The chosen size is in PopupRelativeSize at once, but the widget's stretch is checked only
  // after a frame has passed. Alignment needs no such wait.
  Frames(1);
  ExpectNear(popUp.PopUpWidget->Object().GetComponent<toolkit::Stretch>()->RelativeSize, {0.94f, 0.94f});
  EXPECT_EQ(popUp.MessageAlignment(), TextAlignment::Left);
  EXPECT_EQ(popUp.Message->Pivot(), Pivot::Left);
  EXPECT_EQ(message.Side, Pivot::Left);
  // The offset insets the text from the side it is aligned to: 0.1 from the left, -0.1 from the
  // right further down, and 0 when centred.
  EXPECT_FLOAT_EQ(message.RelativeOffset.x, 0.1f);

  popUp.SetSizeType(TextPopupType::CenteredPopup);
  ExpectNear(popUp.PopupRelativeSize, {0.75f, 0.65f});
  EXPECT_EQ(popUp.Message->Pivot(), Pivot::Center);
  EXPECT_EQ(message.Side, Pivot::Center);
  ExpectNear(message.RelativeOffset, {0.0f, 0.0f});

  popUp.SetTitleAlignment(TextAlignment::Right);
  EXPECT_EQ(popUp.Title->Pivot(), Pivot::Right);
  EXPECT_EQ(popUp.Title->Object().GetComponent<toolkit::Anchor>()->Side, Pivot::Right);
  EXPECT_FLOAT_EQ(popUp.Title->Object().GetComponent<toolkit::Anchor>()->RelativeOffset.x, -0.1f);
  EXPECT_EQ(popUp.Title->TextAlignment(), toolkit::LabelWidget::Alignment::Right);

  // Values that are none of the kinds are refused; a size type is kept nonetheless.
  EXPECT_THROW(popUp.SetSizeType(static_cast<TextPopupType>(2)), std::out_of_range);
  // The size type is stored before it is refused, so the getter returns the bad value. An
  // alignment behaves differently: the title still reads Right after its refused -1.
  EXPECT_EQ(static_cast<int>(popUp.SizeType()), 2);
  EXPECT_THROW(popUp.SetMessageAlignment(static_cast<TextAlignment>(3)), std::out_of_range);
  EXPECT_THROW(popUp.SetTitleAlignment(static_cast<TextAlignment>(-1)), std::out_of_range);
  EXPECT_EQ(popUp.TitleAlignment(), TextAlignment::Right);

  popUp.SetMessageColorBlack(false);
  EXPECT_EQ(popUp.Message->Color(), engine::Color::White());
  popUp.SetDepth(40);
  EXPECT_EQ(popUp.Depth(), 40);
  // The header has to follow whenever the depth changes, or it could end up behind the frame it
  // belongs to.
  EXPECT_EQ(popUp.HeaderPanel->Depth(), 41);
}

TEST_F(PopUpKindsTest, TheVeilPeaksNearFiftyFivePercentAndRestsAtHalf) {
  ShowB();
  TextPopUp& popUp = OpenText();
  EXPECT_FLOAT_EQ(popUp.Background->Alpha(), 0.0f);
  float highest = 0.0f;
  for (int i = 0; i < 45; ++i) {
    Frames(1);
    highest = std::max(highest, popUp.Background->Alpha());
  }
  // At rest the veil is half opaque, so if its alpha follows the progress, these bounds stand for
  // an overshoot between 1.06 and 1.12, in line with the more than 1.05 expected of the plain
  // pop-up.
  EXPECT_GT(highest, 0.53f);
  EXPECT_LE(highest, 0.56f);
  // 45 frames have to cover the whole opening, since the alpha must have come back exactly to its
  // resting value by now.
  EXPECT_FLOAT_EQ(popUp.Background->Alpha(), 0.5f);
  // The template leaves the cross active, so it is the pop-up that hides it.
  EXPECT_FALSE(popUp.CrossCancel->ActiveSelf());

  popUp.Close(nullptr);
  Frames(45);
  EXPECT_FLOAT_EQ(popUp.Background->Alpha(), 0.0f);
}

TEST_F(PopUpKindsTest, WithoutTheMotionATextPopUpShowsOnceItsLayoutHasSettled) {
  ShowB();
  // Off only while the pop-up is opened: the switch is static, and putting it back at once keeps
  // it from reaching other tests.
  tovrin::PopUpBase::AnimateOpenClose = false;
  TextPopUp& popUp = OpenText();
  tovrin::PopUpBase::AnimateOpenClose = true;
  auto* panel = popUp.Object().GetComponent<toolkit::Panel>();
  // The pop-up hides by the alpha of its two panels, each of which has to be set on its own, while
  // the veil is already at its resting value.
  EXPECT_FLOAT_EQ(panel->Alpha(), 0.0f);
  EXPECT_FLOAT_EQ(popUp.HeaderPanel->Alpha(), 0.0f);
  EXPECT_FLOAT_EQ(popUp.Background->Alpha(), 0.5f);
  // Two frames of 0.02 s are 0.04 s and still too early; three more make 0.10 s, by when the
  // pop-up must be visible.
  Frames(2, 0.02);
  EXPECT_FLOAT_EQ(panel->Alpha(), 0.0f);
  Frames(3, 0.02);
  EXPECT_FLOAT_EQ(panel->Alpha(), 1.0f);
  EXPECT_FLOAT_EQ(popUp.HeaderPanel->Alpha(), 1.0f);
}

TEST_F(PopUpKindsTest, APictureFitsTheScreenLessItsMarginAndItsButtonsShareItsWidth) {
  scene.Platform().SetScreen(1000, 800);
  ShowB();
  tovrin::ImagePopUp& popUp = OpenImage();
  // Read before Init, which moves the panel to the next free depth; read afterwards, it could no
  // longer serve as the expected value.
  const int belowPopUps = toolkit::Panel::NextFreeDepth(scene);
  popUp.Init(std::make_shared<popup_test::SizedTexture>(1000, 500), 3);
  // Free area 900 x 700: the picture takes its width.
  EXPECT_EQ(popUp.Message->Width(), 900);
  EXPECT_EQ(popUp.Message->Height(), 450);
  EXPECT_EQ(popUp.Object().GetComponent<toolkit::Panel>()->Depth(), belowPopUps);
  for (const auto* button : {&popUp.YesButton, &popUp.CancelButton, &popUp.LaterButton}) {
    EXPECT_TRUE((*button)->ActiveSelf());
    EXPECT_EQ((*button)->GetComponent<toolkit::Widget>()->Width(), 300);
    EXPECT_EQ((*button)->GetComponent<toolkit::Widget>()->Height(), 90);
    // The touch area follows at once.
    EXPECT_EQ((*button)->GetComponent<engine::BoxCollider2D>()->Size(), Vector2(300, 90));
  }

  popUp.SetButtonsCount(2);
  EXPECT_EQ(popUp.YesButton->GetComponent<toolkit::Widget>()->Width(), 450);
  EXPECT_FALSE(popUp.LaterButton->ActiveSelf());

  // One button: half the width, in the middle of the bottom edge.
  popUp.SetButtonsCount(1);
  EXPECT_EQ(popUp.YesButton->GetComponent<toolkit::Widget>()->Width(), 450);
  // Pivot and anchor side have to move together. With the pivot at the bottom middle and the side
  // still at the bottom right, half of the button would stick out of the picture.
  EXPECT_EQ(popUp.YesButton->GetComponent<toolkit::Widget>()->Pivot(), Pivot::Bottom);
  EXPECT_EQ(popUp.YesButton->GetComponent<toolkit::Anchor>()->Side, Pivot::Bottom);
  EXPECT_FALSE(popUp.CancelButton->ActiveSelf());

  // No buttons at all, and no picture: nothing breaks, nothing shows.
  popUp.SetButtonsCount(0);
  // Neither zero nor a negative count can share out the width, so both must simply hide the
  // buttons.
  popUp.SetButtonsCount(-2);
  EXPECT_FALSE(popUp.YesButton->ActiveSelf());
  popUp.SetTexture(nullptr);
  // A null texture leaves the size from the last picture in place.
  EXPECT_EQ(popUp.Message->Width(), 900);
}

TEST_F(PopUpKindsTest, APicturePopUpWithoutAPanelSaysSoAndStaysAsItIs) {
  config->ImagePopUpPrefab = engine::Template("Bare", [](engine::Scene& s, engine::SceneObject& parent) -> engine::SceneObject& {
    return BuildImage(s, parent, false);
  });
  ShowB();
  // In place before the pop-up is opened, because the error is expected during the opening.
  engine::LogCapture log;
  tovrin::ImagePopUp& popUp = OpenImage();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no panel"));
  Frames(10);
  EXPECT_TRUE(popUp.Message->Object().ActiveSelf());
  // After 10 frames a sliding picture would be away from 0, so this shows that no slide was
  // started.
  EXPECT_FLOAT_EQ(popUp.Message->Object().LocalPosition().y, 0.0f);
}

TEST_F(PopUpKindsTest, ClosingStopsEachKindsButtonsAndCallsBackOnce) {
  ShowB();
  // Each row pairs a way to open a kind with a way to list its buttons, because the kinds keep
  // them in different fields and types. That lets one loop put all four through the same steps.
  const struct {
    const char* kind;
    std::function<tovrin::PopUpBase*()> open;
    std::function<std::vector<engine::SceneObject*>(tovrin::PopUpBase&)> buttons;
  } kinds[] = {
      {"text", [&] { return b.CreatePopUp(); },
       [](tovrin::PopUpBase& p) {
         auto& t = dynamic_cast<tovrin::TextPopUpBase&>(p);
         return std::vector<engine::SceneObject*>{t.OkButton.Get(), t.CancelButton.Get(), t.LaterButton.Get(),
                                                  t.CrossCancel.Get()};
       }},
      {"input", [&] { return b.CreateInputPopUp(); },
       [](tovrin::PopUpBase& p) {
         auto& t = dynamic_cast<tovrin::TextPopUpBase&>(p);
         return std::vector<engine::SceneObject*>{t.OkButton.Get(), t.CancelButton.Get()};
       }},
      {"image", [&] { return b.CreateImagePopUp(); },
       [](tovrin::PopUpBase& p) {
         auto& i = dynamic_cast<tovrin::ImagePopUpBase&>(p);
         return std::vector<engine::SceneObject*>{i.YesButton.Get(), i.CancelButton.Get(), i.LaterButton.Get()};
       }},
      {"simple image", [&] { return b.CreateSimpleImagePopUp(simpleImage); },
       [](tovrin::PopUpBase& p) {
         auto& i = dynamic_cast<tovrin::SimpleImagePopUpBase&>(p);
         return std::vector<engine::SceneObject*>{&i.YesButton->Object(), &i.LaterButton->Object(),
                                                  &i.CancelButton->Object(), &i.CancelCrossButton->Object()};
       }},
  };
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.kind);
    tovrin::PopUpBase* popUp = kind.open();
    ASSERT_NE(popUp, nullptr);
    int closed = 0;
    popUp->ClosedEvent.Add([&] { ++closed; });
    Frames(45);
    const std::vector<engine::SceneObject*> buttons = kind.buttons(*popUp);
    // The text pop-up's cross is inactive here but still passes, as Touchable asks only for the
    // collider. The check before closing gives the one after it its meaning: something was on that
    // could be turned off.
    for (const engine::SceneObject* button : buttons) EXPECT_TRUE(Touchable(button)) << button->Name();

    // The callback is the navigation's: deactivate, then destroy.
    int calls = 0;
    const engine::Ref<engine::SceneObject> object(popUp->Object());
    // The Ref is captured by value, so the callback holds its own and can tell whether the object
    // still exists when it runs.
    popUp->Close([&, object] {
      ++calls;
      if (engine::SceneObject* o = object.Get()) {
        o->SetActive(false);
        scene.Destroy(*o);
      }
    });
    // Checked without stepping a frame: the buttons must be dead the moment Close returns. The
    // plain pointers are also still good here, since the objects go only during the frames below.
    for (const engine::SceneObject* button : buttons) EXPECT_FALSE(Touchable(button)) << button->Name();
    Frames(45);
    // The callback disables the pop-up itself, and disabling during a close can call back too, so
    // a count of 1 shows that the two do not add up.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(object.IsEmpty());
    EXPECT_EQ(closed, 1);
  }
}

TEST_F(PopUpKindsTest, DisabledWhileClosingAPicturePopUpCallsBackButATextPopUpIsDestroyed) {
  ShowB();
  tovrin::ImagePopUp& image = OpenImage();
  TextPopUp& text = OpenText();
  Frames(45);
  int imageCalls = 0, textCalls = 0, textClosed = 0;
  text.ClosedEvent.Add([&] { ++textClosed; });
  image.Close([&] { ++imageCalls; });
  text.Close([&] { ++textCalls; });
  // Part of the way through both closes, so the deactivation below interrupts them.
  Frames(10);

  const engine::Ref<engine::SceneObject> textObject(text.Object());
  image.Object().SetActive(false);
  text.Object().SetActive(false);
  // The picture pop-up answers the moment it is disabled and lives on. The text pop-up is
  // destroyed by the end of the next frame instead: its ClosedEvent fires, but the callback given
  // to Close never does.
  EXPECT_EQ(imageCalls, 1);
  Frames(1);
  EXPECT_TRUE(textObject.IsEmpty());
  EXPECT_EQ(textClosed, 1);
  // Active again, the picture pop-up must not take up its old close and call back a second time.
  image.Object().SetActive(true);
  Frames(45);
  EXPECT_EQ(imageCalls, 1);
  EXPECT_EQ(textCalls, 0);
}

TEST_F(PopUpKindsTest, APopUpOnAPageLeftMidSlideGoesWithTheVisitAndCallsNothingLater) {
  ShowB();
  engine::LogCapture log;
  TextPopUp& popUp = OpenText();
  int closed = 0, calls = 0;
  popUp.ClosedEvent.Add([&] { ++closed; });
  const engine::Ref<TextPopUp> ref(popUp);
  Frames(10);  // sliding in

  // The page's own back button leaves the page without going through the pop-up list.
  b.PopUps.clear();
  controller->GoBack();
  // Asked to close when the page is already being left. The callback must be dropped, not kept for
  // a later frame, while ClosedEvent still comes once when the pop-up goes.
  popUp.Close([&] { ++calls; });
  Settle();
  Frames(60);
  EXPECT_TRUE(ref.IsEmpty());
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
  EXPECT_EQ(controller->ActivPage(), &a);
}

TEST_F(PopUpKindsTest, BackClosesTheNewerPopUpThenTheOlderThenLeavesThePage) {
  ShowB();
  // Held as Refs because each pop-up is destroyed once its close has finished, and IsEmpty is how
  // the test sees that.
  const engine::Ref<tovrin::PopUpBase> older(b.CreateImagePopUp());
  const engine::Ref<tovrin::PopUpBase> newer(b.CreatePopUp());
  Frames(45);

  PressBack();
  // The older pop-up is checked only after the newer one has had time to finish, so one press that
  // closed both would be noticed.
  Frames(45);
  EXPECT_TRUE(newer.IsEmpty());
  EXPECT_FALSE(older.IsEmpty());
  EXPECT_EQ(controller->ActivPage(), &b);

  PressBack();
  Frames(45);
  EXPECT_TRUE(older.IsEmpty());
  EXPECT_EQ(controller->ActivPage(), &b);

  PressBack();
  // With no pop-up left the page changes on the press itself, so no frames are needed here.
  EXPECT_EQ(controller->ActivPage(), &a);
}

TEST_F(PopUpKindsTest, AnInputPopUpBlocksOkUntilSomethingIsTypedAndSizesTheTextLikeTheMessage) {
  ShowB();
  auto* popUp = dynamic_cast<tovrin::InputPopUp*>(b.CreateInputPopUp());
  ASSERT_NE(popUp, nullptr);
  popUp->BlockOkButtonIfEmpty = true;
  popUp->SetPlaceholder("Name");
  // This template has no title label, so the call must do nothing and do no harm.
  popUp->SetTitle("ignored");
  Frames(45);
  // The placeholder does not count as typed text: the label shows "Name" and OK stays blocked.
  EXPECT_FALSE(Touchable(popUp->OkButton.Get()));
  EXPECT_EQ(popUp->Input->Label->FontSize(), 41);
  EXPECT_EQ(popUp->Input->Label->Text(), "Name");
  EXPECT_TRUE(popUp->Input->HideInput);
  // The veil of an input pop-up fades all the way to its own opacity.
  EXPECT_FLOAT_EQ(popUp->Background->Alpha(), 1.0f);

  popUp->Input->SetValue("Mo");
  // OK is looked at after a frame, which gives the pop-up time to notice the new value.
  Frames(1);
  EXPECT_TRUE(Touchable(popUp->OkButton.Get()));
  EXPECT_EQ(popUp->InputText(), "Mo");

  // Closing, it neither reacts nor takes typing any more.
  popUp->Input->SetSelected(true);
  popUp->Close(nullptr);
  Frames(1);
  EXPECT_FALSE(Touchable(popUp->OkButton.Get()));
  EXPECT_FALSE(popUp->Input->IsSelected());
  EXPECT_FALSE(scene.Platform().TextInputActive());
}

}  // namespace
