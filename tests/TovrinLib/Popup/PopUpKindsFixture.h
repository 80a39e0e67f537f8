/*
 * Builds the pop-ups that the tests of the four kinds open: text, input, image and simple image.
 * SetUp hangs three of the builders on the config as templates and keeps the fourth in
 * simpleImage, which a test passes in by hand. Each builder makes the object tree first and then
 * points the pop-up's fields at its parts, using the small helpers for boxes, labels and buttons.
 * The sizes, offsets and child names chosen here are read back by the tests, so changing one means
 * changing the expected values there.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "TovrinLib/Toolkit/Pages/Buttons/UIButtonSimple.h"
#include "TovrinLib/Toolkit/Popup/ImagePopUp.h"
#include "TovrinLib/Toolkit/Popup/InputPopUp.h"
#include "TovrinLib/Toolkit/Popup/SimpleImagePopUp.h"
#include "TovrinLib/Toolkit/Popup/TextPopUp.h"
#include "engine/BoxCollider2D.h"
#include "engine/Texture.h"
#include "tests/TovrinLib/Pages/PagesFixture.h"
#include "toolkit/Anchor.h"
#include "toolkit/LabelWidget.h"
#include "toolkit/Panel.h"
#include "toolkit/Stretch.h"
#include "toolkit/TextInput.h"
#include "toolkit/TextureWidget.h"

namespace popup_test {

using engine::Scene;
using engine::SceneObject;

// A texture that only has a size.
class SizedTexture : public engine::Texture {
 public:
  SizedTexture(int width, int height) : Texture(width, height, "sized") {}
};

// Pages A and B under a running controller, B shown, and templates of the
// four kinds wired the way the kinds expect, with nothing drawn: frames and
// buttons are widgets without pictures, placed by anchors and stretches.
class PopUpKindsFixture : public pages_test::PagesFixture {
 protected:
  void SetUp() override {
    PagesFixture::SetUp();
    // Each template runs its builder anew for every pop-up, so tests never share parts. A test can
    // put another template in the config, provided it does so before it opens the pop-up.
    config->PopUpPrefab = engine::Template("Text", [](Scene& s, SceneObject& parent) -> SceneObject& {
      return BuildText(s, parent);
    });
    config->InputPopUpPrefab = engine::Template("Input", [](Scene& s, SceneObject& parent) -> SceneObject& {
      return BuildInput(s, parent);
    });
    config->ImagePopUpPrefab = engine::Template("Image", [](Scene& s, SceneObject& parent) -> SceneObject& {
      return BuildImage(s, parent, true);
    });
    simpleImage = engine::Template("Simple", [](Scene& s, SceneObject& parent) -> SceneObject& {
      return BuildSimpleImage(s, parent);
    });
  }

  // Opens A, then B, and waits until B is shown.
  void ShowB() {
    Start(a);
    controller->NavitageTo(b);
    Settle();
    Frames(70);
  }

  static SceneObject& Make(Scene& s, SceneObject& parent, const std::string& name) { return s.CreateObject(name, &parent); }

  static toolkit::TextureWidget& Box(Scene& s, SceneObject& parent, const std::string& name, int width = 100,
                                     int height = 50) {
    auto& widget = Make(s, parent, name).AddComponent<toolkit::TextureWidget>();
    widget.SetDimensions(width, height);
    return widget;
  }

  static toolkit::LabelWidget& Label(Scene& s, SceneObject& parent, const std::string& name, SceneObject* container) {
    auto& label = Make(s, parent, name).AddComponent<toolkit::LabelWidget>();
    // The alignment test reads Side and RelativeOffset from this anchor, so the title and message
    // labels need one.
    auto& anchor = label.Object().AddComponent<toolkit::Anchor>();
    anchor.Container = container;
    return label;
  }

  // A button of the frame, with its caption, placed and sized as parts of the frame.
  static SceneObject& FrameButton(Scene& s, SceneObject& frame, const std::string& name) {
    SceneObject& button = Box(s, frame, name).Object();
    // Closing a pop-up turns this collider off, and Touchable reads it; a button without one would
    // count as never touchable.
    button.AddComponent<engine::BoxCollider2D>();
    button.AddComponent<tovrin::UIButtonSimple>();
    auto& anchor = button.AddComponent<toolkit::Anchor>();
    anchor.Container = frame;
    // This x offset and the size below differ from the values the button layouts set, so a button
    // that was left alone can be told from one that was placed. The y of -0.3 is the same in all
    // layouts.
    anchor.RelativeOffset = {0.1f, -0.3f};
    auto& stretch = button.AddComponent<toolkit::Stretch>();
    stretch.Container = frame;
    stretch.RelativeSize = {0.3f, 0.1f};
    // BuildText finds the caption by the name "Label", so the two must change together.
    Label(s, button, "Label", &button);
    return button;
  }

  static toolkit::TextureWidget& Veil(Scene& s, SceneObject& root) {
    auto& veil = Box(s, root, "Veil");
    veil.Object().AddComponent<toolkit::Stretch>();
    return veil;
  }

  static SceneObject& BuildText(Scene& s, SceneObject& parent) {
    SceneObject& root = Make(s, parent, "Text Pop-Up");
    root.AddComponent<toolkit::Panel>().SetDepth(10);
    // The veil is a child of the root beside the layout, not inside it, so moving the layout does
    // not carry the veil along.
    auto& veil = Veil(s, root);
    SceneObject& layout = Make(s, root, "Layout");
    auto& frame = Box(s, layout, "Frame");
    // Receives the relative size that SetSizeType picks, for instance 0.94 by 0.94 for a
    // full-screen pop-up.
    frame.Object().AddComponent<toolkit::Stretch>();
    SceneObject& header = Box(s, frame.Object(), "Header").Object();
    // The header is a panel of its own, with its own depth and alpha: the tests expect it one step
    // above the pop-up (40 gives 41) and hidden and shown together with it.
    auto& headerPanel = header.AddComponent<toolkit::Panel>();
    auto& popUp = root.AddComponent<tovrin::TextPopUp>();
    popUp.Background = veil;
    popUp.PopUpLayout = layout;
    popUp.PopUpWidget = frame;
    popUp.HeaderPanel = headerPanel;
    popUp.Title = Label(s, header, "Title", &header);
    popUp.Message = Label(s, frame.Object(), "Message", &frame.Object());
    popUp.OkButton = FrameButton(s, frame.Object(), "Ok");
    popUp.CancelButton = FrameButton(s, frame.Object(), "Cancel");
    popUp.LaterButton = FrameButton(s, frame.Object(), "Later");
    popUp.OkButtonLable = popUp.OkButton->FindChild("Label")->GetComponent<toolkit::LabelWidget>();
    popUp.CancelButtonLable = popUp.CancelButton->FindChild("Label")->GetComponent<toolkit::LabelWidget>();
    popUp.LaterButtonLabel = popUp.LaterButton->FindChild("Label")->GetComponent<toolkit::LabelWidget>();
    SceneObject& cross = Box(s, header, "Cross", 40, 40).Object();
    cross.AddComponent<engine::BoxCollider2D>();
    popUp.CrossCancel = cross;
    return root;
  }

  // Only the parts an input pop-up is given here are set: there is no title, no Later button and
  // no cross, so whatever it shares with the text pop-up has to cope with their absence.
  static SceneObject& BuildInput(Scene& s, SceneObject& parent) {
    SceneObject& root = Make(s, parent, "Input Pop-Up");
    root.AddComponent<toolkit::Panel>().SetDepth(10);
    auto& veil = Veil(s, root);
    SceneObject& layout = Make(s, root, "Layout");
    auto& frame = Box(s, layout, "Frame", 600, 400);
    auto& message = Label(s, frame.Object(), "Message", &frame.Object());
    // An odd size on purpose of the check: the input's own label gets none here, so finding 41
    // there shows that it was taken from the message.
    message.SetFontSize(41);
    SceneObject& field = Box(s, frame.Object(), "Field", 300, 60).Object();
    field.AddComponent<engine::BoxCollider2D>().SetSize({300, 60});
    auto& input = field.AddComponent<toolkit::TextInput>();
    input.Label = Label(s, field, "Text", &field);
    auto& popUp = root.AddComponent<tovrin::InputPopUp>();
    popUp.Background = veil;
    popUp.PopUpLayout = layout;
    popUp.Message = message;
    popUp.Input = input;
    popUp.OkButton = FrameButton(s, frame.Object(), "Ok");
    popUp.CancelButton = FrameButton(s, frame.Object(), "Cancel");
    return root;
  }

  // With withPanel false the root has no panel, which is the case the pop-up reports as an error
  // instead of sliding.
  static SceneObject& BuildImage(Scene& s, SceneObject& parent, bool withPanel) {
    SceneObject& root = Make(s, parent, "Image Pop-Up");
    if (withPanel) root.AddComponent<toolkit::Panel>().SetDepth(10);
    auto& veil = Veil(s, root);
    auto& picture = Box(s, root, "Picture", 400, 400);
    auto& popUp = root.AddComponent<tovrin::ImagePopUp>();
    popUp.Background = veil;
    popUp.Message = picture;
    const auto button = [&](const std::string& name, toolkit::Pivot corner) -> SceneObject& {
      auto& widget = Box(s, picture.Object(), name);
      // Pivot and anchor side are the same corner, so the button grows inwards from the picture's
      // edge. On a picture 900 wide with three buttons of 300, Cancel covers 0 to 300, Later 300
      // to 600 and Yes 600 to 900.
      widget.SetPivot(corner);
      widget.Object().AddComponent<engine::BoxCollider2D>();
      auto& anchor = widget.Object().AddComponent<toolkit::Anchor>();
      anchor.Container = picture.Object();
      anchor.Side = corner;
      return widget.Object();
    };
    popUp.YesButton = button("Yes", toolkit::Pivot::BottomRight);
    popUp.CancelButton = button("Cancel", toolkit::Pivot::BottomLeft);
    popUp.LaterButton = button("Later", toolkit::Pivot::Bottom);
    SceneObject& close = Box(s, picture.Object(), "Close", 40, 40).Object();
    close.SetActive(false);
    popUp.CloseButton = close;
    return root;
  }

  static SceneObject& BuildSimpleImage(Scene& s, SceneObject& parent) {
    SceneObject& root = Make(s, parent, "Simple Image Pop-Up");
    root.AddComponent<toolkit::Panel>().SetDepth(10);
    auto& veil = Veil(s, root);
    auto& card = Box(s, root, "Card", 500, 400);
    auto& popUp = root.AddComponent<tovrin::SimpleImagePopUp>();
    popUp.Background = veil;
    popUp.PopUpWidget = card;
    popUp.ColoredBackground = Box(s, card.Object(), "Colored");
    popUp.Foreground = Box(s, card.Object(), "Foreground");
    const auto button = [&](const std::string& name) {
      SceneObject& object = Box(s, card.Object(), name).Object();
      object.AddComponent<engine::BoxCollider2D>();
      // This kind refers to its buttons by their button component, not by their object, so callers
      // reach the collider through Object().
      return engine::Ref<tovrin::UIButtonSimpleBase>(object.AddComponent<tovrin::UIButtonSimple>());
    };
    popUp.YesButton = button("Yes");
    popUp.LaterButton = button("Later");
    popUp.CancelButton = button("Cancel");
    popUp.CancelCrossButton = button("Cross");
    return root;
  }

  // Whether the collider on `object` takes touches.
  static bool Touchable(const engine::SceneObject* object) {
    // Looks at the collider alone: a button whose object is inactive still counts as touchable
    // while its collider is enabled. A null object or a missing collider gives false.
    const auto* collider = object ? object->GetComponent<engine::Collider2D>() : nullptr;
    return collider && collider->Enabled();
  }

  // The pages are added while the fixture is constructed, so both exist before SetUp runs.
  pages_test::JournalPage& a = AddPage("A");
  pages_test::JournalPage& b = AddPage("B");
  engine::Template simpleImage;
};

}  // namespace popup_test
