/*
 * Builds the object trees of four pop-ups and packs each as an engine template, a lambda that runs
 * when the template is instantiated. The lambda fetches the art, makes a root panel and a
 * transparent veil, then the frame, card or picture with its buttons, and last adds the pop-up
 * component and hands it references to these parts. The small helpers before the templates each
 * add one kind of component and return it, so that callers can adjust it. Sizes and offsets are
 * mostly fractions of a container, while font sizes are worked out in pixels from the screen at
 * the time of building.
 */
#include "hickory/Scene/PopUpTemplates.h"

#include <memory>

#include "TovrinLib/Core/Application/EntryPointBase.h"
#include "TovrinLib/Toolkit/Pages/Buttons/UIButtonSimple.h"
#include "TovrinLib/Toolkit/Pages/Buttons/UIImageButtonSimple.h"
#include "TovrinLib/Toolkit/Popup/ImagePopUp.h"
#include "TovrinLib/Toolkit/Popup/InputPopUp.h"
#include "TovrinLib/Toolkit/Popup/SimpleImagePopUp.h"
#include "TovrinLib/Toolkit/Popup/TextPopUp.h"
#include "engine/BoxCollider2D.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "hickory/Scene/FrameArt.h"
#include "toolkit/Anchor.h"
#include "toolkit/LabelWidget.h"
#include "toolkit/Panel.h"
#include "toolkit/ShrinkToFit.h"
#include "toolkit/SpriteWidget.h"
#include "toolkit/Stretch.h"
#include "toolkit/TextInput.h"
#include "toolkit/TextureWidget.h"
#include "toolkit/WidgetTouchArea.h"

namespace hickory {

namespace {

using engine::Scene;
using engine::SceneObject;
using engine::Vector2;
using toolkit::Pivot;
using Color = PopUpArt::ButtonColor;
using ArtCache = std::shared_ptr<const PopUpArt>;

// Frame and band, as parts of the screen and of the frame.
constexpr Vector2 kBandSize{0.86f, 0.19f};
constexpr Vector2 kBandAt{0.0f, -0.12f};
constexpr float kMessageWidth = 0.8f;
constexpr float kCrossSize = 0.1f;
constexpr Vector2 kCrossAt{-0.015f, -0.025f};
constexpr Vector2 kCrossTouch{1.6f, 1.5f};
// Button labels sit a little high: the face's shadow is below it.
constexpr float kCaptionLift = 0.06f;
// The parts of their places that texts may take before they are drawn smaller.
constexpr Vector2 kCaptionRoom{0.86f, 0.8f};
constexpr Vector2 kTitleRoom{0.9f, 0.8f};
constexpr Vector2 kMessageRoom{0.8f, 0.42f};
constexpr Vector2 kFieldRoom{0.92f, 0.8f};
constexpr Vector2 kCardCaptionRoom{0.9f, 0.14f};
// A veil larger than any screen, so that no touch reaches the page below.
constexpr float kVeilScreens = 4.0f;

// The template's two buttons at rest: OK on the right, cancel on the left.
constexpr Vector2 kTwoButtonsSize{0.34f, 0.17f};
constexpr Vector2 kOkAt{0.24f, -0.3f};
constexpr Vector2 kCancelAt{-0.24f, -0.3f};

// Input pop-up.
constexpr Vector2 kQuestionAt{0.0f, 0.16f};
constexpr Vector2 kFieldSize{0.7f, 0.17f};
constexpr Vector2 kFieldAt{0.0f, -0.04f};
constexpr std::size_t kNameLimit = 24;
constexpr float kCaretWidth = 0.08f;  // of the text's size
constexpr float kCaretHeight = 1.1f;

// Picture pop-up: the frame stands out this part of the screen's height around the picture.
constexpr float kPictureFrameMargin = 0.025f;
constexpr int kPlaceholderPicture = 400;

// Free picture card.
constexpr Vector2 kCardShape{4.0f, 3.0f};
constexpr Vector2 kCardSize{0.8f, 0.8f};
constexpr Vector2 kColoredSize{0.9f, 0.56f};
constexpr Vector2 kColoredAt{0.0f, -0.33f};
constexpr float kForegroundPart = 0.85f;
constexpr Vector2 kCaptionAt{0.0f, -0.17f};
constexpr Vector2 kCardButtonSize{0.28f, 0.15f};
constexpr float kCardButtonsY = 0.13f;
constexpr float kCardButtonsStep = 0.31f;

// Font sizes as multiples of Unit, turned into pixels by Pixels.
constexpr float kTitleFactor = 20.0f;
constexpr float kMessageFactor = 19.0f;
constexpr float kButtonFactor = 20.0f;

const engine::Color kMessageColor = engine::Color::Black();

// Takes the unit from the text pop-up's own formula, so that texts made here follow the same scale
// as that pop-up for the current screen.
float Unit(Scene& scene) {
  const engine::Platform& platform = scene.Platform();
  return tovrin::TextPopUp::FontUnit(static_cast<float>(platform.ScreenWidth()),
                                     static_cast<float>(platform.ScreenHeight()));
}

// The fraction is dropped, not rounded: a unit of 2.5 with factor 19 gives 47.5 and so 47 pixels.
// The result is fixed when the pop-up is built.
int Pixels(Scene& scene, float factor) { return static_cast<int>(Unit(scene) * factor); }

SceneObject& Child(Scene& scene, SceneObject& parent, const std::string& name) {
  return scene.CreateObject(name, &parent);
}

// The container need not be the object's parent: the cross hangs under the header but is placed
// against the frame. The component is returned for settings beyond these, such as the pixel offset
// of a button's caption.
toolkit::Anchor& AnchorTo(SceneObject& object, SceneObject* container, Pivot side, Vector2 offset = {}) {
  auto& anchor = object.AddComponent<toolkit::Anchor>();
  anchor.Container = container;
  anchor.Side = side;
  anchor.RelativeOffset = offset;
  return anchor;
}

// A null container stands for the screen, as the frame, the card and the cross use it; otherwise
// `size` is a part of the container.
toolkit::Stretch& StretchTo(SceneObject& object, SceneObject* container, toolkit::Stretch::Style style,
                            Vector2 size) {
  auto& stretch = object.AddComponent<toolkit::Stretch>();
  stretch.Container = container;
  stretch.StretchStyle = style;
  stretch.RelativeSize = size;
  return stretch;
}

// Text too long for its place is drawn smaller, never cut or spilled.
void ShrinkTo(SceneObject& object, SceneObject* container, Vector2 part) {
  // The limit is a part of the container, not of the label's own size, so it still holds when the
  // text changes.
  auto& shrink = object.AddComponent<toolkit::ShrinkToFit>();
  shrink.Container = container;
  shrink.Part = part;
}

// Dresses an existing object, where Label makes a new child. Pass `sliced` as true for art
// stretched to free proportions, such as frames, bands and buttons; the cross and the caret pass
// false.
toolkit::SpriteWidget& Sprite(SceneObject& object, const PopUpArt& art, const std::string& sprite, int depth,
                              bool sliced) {
  auto& widget = object.AddComponent<toolkit::SpriteWidget>();
  widget.SetAtlas(art.Atlas());
  widget.SetSpriteName(sprite);
  widget.SetSpriteType(sliced ? toolkit::SpriteWidget::Type::Sliced : toolkit::SpriteWidget::Type::Simple);
  widget.SetDepth(depth);
  return widget;
}

// Returns the widget rather than its new object; callers reach the object through Object() to
// anchor it and limit its size.
toolkit::LabelWidget& Label(Scene& scene, SceneObject& parent, const std::string& name, const std::string& text,
                            int pixels, engine::Color color, int depth) {
  auto& label = Child(scene, parent, name).AddComponent<toolkit::LabelWidget>();
  label.SetFontFile(frame_art::FontFile(scene));
  label.SetFontSize(pixels);
  label.SetText(text);
  label.SetColor(color);
  label.SetDepth(depth);
  return label;
}

// The grey veil over the page, clear until the pop-up's progress shows it.
toolkit::TextureWidget& Veil(Scene& scene, SceneObject& root, std::shared_ptr<engine::Texture> texture) {
  SceneObject& object = Child(scene, root, "Veil");
  auto& veil = object.AddComponent<toolkit::TextureWidget>();
  veil.SetMainTexture(std::move(texture));
  engine::Color color = PopUpArt::kVeilColor;
  // Only the alpha is cleared. The colour stays in place, so raising the alpha is enough to make
  // the veil appear.
  color.a = 0.0f;
  veil.SetColor(color);
  const engine::Platform& platform = scene.Platform();
  veil.SetDimensions(platform.ScreenWidth(), platform.ScreenHeight());
  object.AddComponent<toolkit::Stretch>();
  // The collider is larger than the picture: on a 2048 x 1536 screen it measures 8192 x 6144,
  // centred on the same object.
  object.AddComponent<engine::BoxCollider2D>().SetSize(
      {static_cast<float>(platform.ScreenWidth()) * kVeilScreens, static_cast<float>(platform.ScreenHeight()) * kVeilScreens});
  return veil;
}

// Opens a panel at the shared pop-up depth. The widget depths used below are small numbers counted
// within such a panel.
SceneObject& Root(Scene& scene, SceneObject& parent, const std::string& name) {
  SceneObject& root = scene.CreateObject(name, &parent);
  root.AddComponent<toolkit::Panel>().SetDepth(PopUpTemplates::kDepth);
  return root;
}

// The red cross in a corner of `container`; `touchArea` sizes its collider
// every frame (the text pop-up does that itself).
SceneObject& Cross(Scene& scene, SceneObject& parent, SceneObject& container, const PopUpArt& art, int depth,
                   bool touchArea) {
  SceneObject& cross = Child(scene, parent, "Cross");
  Sprite(cross, art, PopUpArt::kCross, depth, false);
  // Placed against `container`, which may differ from `parent`: the text and input pop-ups pass
  // the header as parent, to have the cross in the header's higher panel, yet want it at the
  // corner of the whole frame.
  AnchorTo(cross, &container, Pivot::TopRight, kCrossAt);
  // A part of the screen's shorter side, whichever way up it is.
  StretchTo(cross, nullptr, toolkit::Stretch::Style::FitInternalKeepingRatio, {kCrossSize, kCrossSize});
  cross.AddComponent<engine::BoxCollider2D>();
  // Makes the touch area larger than the small picture, 1.6 times its width and 1.5 times its
  // height, so that a finger hits it easily.
  if (touchArea) cross.AddComponent<toolkit::WidgetTouchArea>().Scale = kCrossTouch;
  auto& look = cross.AddComponent<tovrin::UIImageButtonSimple>();
  look.NormalSpriteName = PopUpArt::kCross;
  // Gives "Cross_Pressed"; the atlas must hold a sprite of exactly that name.
  look.PressedSpriteName = std::string(PopUpArt::kCross) + PopUpArt::kPressedSuffix;
  cross.AddComponent<tovrin::UIButtonSimple>();
  return cross;
}

// A button of the frame: placed and sized as parts of the frame.
SceneObject& FrameButton(Scene& scene, SceneObject& frame, const std::string& name, const std::string& caption,
                         Color color, const PopUpArt& art, Vector2 size, Vector2 at, float factor) {
  // Depth 3 puts the face above the frame at 1 and the message at 2; Button then puts the caption
  // at 4.
  SceneObject& button = PopUpTemplates::Button(scene, frame, name, caption, color, art, Pixels(scene, factor), 3);
  AnchorTo(button, &frame, Pivot::Center, at);
  StretchTo(button, &frame, toolkit::Stretch::Style::Both, size);
  return button;
}

// Plain references to objects that belong to the scene, returned together so that the templates
// can place more parts and wire the pop-up. It owns nothing and is valid only while those objects
// live.
struct Frame {
  SceneObject& layout;
  SceneObject& frame;
  SceneObject& header;
  toolkit::LabelWidget& title;
};

// What slides: the frame with its title band, centred, as big as the text pop-up's default.
Frame FrameWithBand(Scene& scene, SceneObject& root, const PopUpArt& art, const std::string& title) {
  // The layout is a sibling of the veil, not its child or parent, so moving it carries the frame
  // and its contents while the veil stays over the page.
  SceneObject& layout = Child(scene, root, "Layout");
  SceneObject& frame = Child(scene, layout, "Frame");
  Sprite(frame, art, PopUpArt::kFrame, 1, true);
  StretchTo(frame, nullptr, toolkit::Stretch::Style::Both, tovrin::TextPopUp::kCenteredRelativeSize);

  SceneObject& header = Child(scene, frame, "Header");
  // The header has a panel of its own, one step above the root's, so its depths start again at 0
  // and the band, title and cross lie over the frame's other contents.
  header.AddComponent<toolkit::Panel>().SetDepth(PopUpTemplates::kDepth + 1);
  Sprite(header, art, PopUpArt::kBand, 0, true);
  AnchorTo(header, &frame, Pivot::Top, kBandAt);
  StretchTo(header, &frame, toolkit::Stretch::Style::Both, kBandSize);
  auto& titleLabel = Label(scene, header, "Title", title, Pixels(scene, kTitleFactor), engine::Color::White(), 1);
  AnchorTo(titleLabel.Object(), &header, Pivot::Center);
  ShrinkTo(titleLabel.Object(), &header, kTitleRoom);
  return {layout, frame, header, titleLabel};
}

// The stretch fixes the width at 0.8 of the frame and the overflow mode lets the height grow with
// the lines. ShrinkTo then bounds that growth at 0.42 of the frame's height, so a long message
// gets smaller letters instead of running into the buttons.
toolkit::LabelWidget& Message(Scene& scene, SceneObject& frame, const std::string& text, Vector2 at) {
  auto& message = Label(scene, frame, "Message", text, Pixels(scene, kMessageFactor), kMessageColor, 2);
  message.SetOverflowMode(toolkit::LabelWidget::Overflow::ResizeHeight);
  AnchorTo(message.Object(), &frame, Pivot::Center, at);
  StretchTo(message.Object(), &frame, toolkit::Stretch::Style::Horizontal, {kMessageWidth, 1.0f});
  ShrinkTo(message.Object(), &frame, kMessageRoom);
  return message;
}

}  // namespace

// Makes the face, the touch handling and the caption, but neither places nor sizes the button:
// callers add an anchor and, where wanted, a stretch. The caption takes `depth` + 1, so leave that
// depth free. Its child must keep the name "Label", because the text pop-up finds the captions by
// it.
engine::SceneObject& PopUpTemplates::Button(Scene& scene, SceneObject& parent, const std::string& name,
                                            const std::string& caption, PopUpArt::ButtonColor color,
                                            const PopUpArt& art, int fontPixels, int depth) {
  SceneObject& button = Child(scene, parent, name);
  const std::string sprite = PopUpArt::ButtonSprite(color);
  Sprite(button, art, sprite, depth, true);
  button.AddComponent<engine::BoxCollider2D>();
  // The collider above is added without a size; this component keeps it matched to the widget,
  // whose size is settled only after this method returns.
  button.AddComponent<toolkit::WidgetTouchArea>();
  auto& look = button.AddComponent<tovrin::UIImageButtonSimple>();
  look.NormalSpriteName = sprite;
  look.PressedSpriteName = sprite + PopUpArt::kPressedSuffix;
  button.AddComponent<tovrin::UIButtonSimple>();

  auto& label = Label(scene, button, "Label", caption, fontPixels, engine::Color::White(), depth + 1);
  // The lift grows with the font: 50 pixels of font size raise the caption by 50 * 0.06 = 3
  // pixels.
  AnchorTo(label.Object(), &button, Pivot::Center).PixelOffset = {0.0f, static_cast<float>(fontPixels) * kCaptionLift};
  ShrinkTo(label.Object(), &button, kCaptionRoom);
  return button;
}

engine::Template PopUpTemplates::TextPopUp() {
  // The lambda holds a shared pointer to the cache slot, so copies of the template share one slot,
  // and the lambda can fill it although its own captures are const. The art is not drawn until the
  // template is first instantiated.
  auto cache = std::make_shared<ArtCache>();
  return engine::Template(kTextPopUp, [cache](Scene& scene, SceneObject& parent) -> SceneObject& {
    // The local pointer keeps this art alive for the whole build, even if the slot is refilled for
    // another renderer meanwhile.
    const std::shared_ptr<const PopUpArt> art = PopUpArt::For(scene, *cache);
    SceneObject& root = Root(scene, parent, "Text Pop-Up");
    auto& veil = Veil(scene, root, art->Veil());
    // Title and message start empty; the pop-up component gets both labels below and can set their
    // texts.
    Frame frame = FrameWithBand(scene, root, *art, "");
    auto& message = Message(scene, frame.frame, "", {});

    SceneObject& ok = FrameButton(scene, frame.frame, "Ok", "OK", Color::Green, *art, kTwoButtonsSize, kOkAt, kButtonFactor);
    SceneObject& cancel =
        FrameButton(scene, frame.frame, "Cancel", "Cancel", Color::Red, *art, kTwoButtonsSize, kCancelAt, kButtonFactor);
    // In the middle, this button reaches 0.17 to either side while OK and cancel begin at 0.07, so
    // the three would overlap in these places. It therefore starts inactive, and the two-button
    // arrangement is the resting state.
    SceneObject& later = FrameButton(scene, frame.frame, "Later", "Later", Color::Blue, *art, kTwoButtonsSize, {0.0f, -0.3f},
                                     kButtonFactor);
    later.SetActive(false);
    SceneObject& cross = Cross(scene, frame.header, frame.frame, *art, 2, false);

    // Added last, when all the parts it refers to exist.
    auto& popUp = root.AddComponent<tovrin::TextPopUp>();
    popUp.Background = veil;
    popUp.PopUpLayout = frame.layout;
    // Asks for the base type Widget, which finds the sprite widget that FrameWithBand put on the
    // frame.
    popUp.PopUpWidget = frame.frame.GetComponent<toolkit::Widget>();
    popUp.HeaderPanel = frame.header.GetComponent<toolkit::Panel>();
    popUp.Title = frame.title;
    popUp.Message = message;
    popUp.OkButton = ok;
    popUp.CancelButton = cancel;
    popUp.LaterButton = later;
    popUp.CrossCancel = cross;
    // These three lookups rely on Button having named its caption child "Label"; the result is
    // used at once, so a renamed child would break the building of the pop-up.
    popUp.OkButtonLable = ok.FindChild("Label")->GetComponent<toolkit::LabelWidget>();
    popUp.CancelButtonLable = cancel.FindChild("Label")->GetComponent<toolkit::LabelWidget>();
    popUp.LaterButtonLabel = later.FindChild("Label")->GetComponent<toolkit::LabelWidget>();
    return root;
  });
}

// Shares the frame, message and two buttons with the text pop-up, and adds a field made of a
// sprite, a text label, a caret and the input component that ties them together.
engine::Template PopUpTemplates::InputPopUp() {
  auto cache = std::make_shared<ArtCache>();
  return engine::Template(kInputPopUp, [cache](Scene& scene, SceneObject& parent) -> SceneObject& {
    const std::shared_ptr<const PopUpArt> art = PopUpArt::For(scene, *cache);
    SceneObject& root = Root(scene, parent, "Input Pop-Up");
    // This texture is already half transparent, so the page still shows through when the veil's
    // own alpha reaches 1.
    auto& veil = Veil(scene, root, art->HalfVeil());
    Frame frame = FrameWithBand(scene, root, *art, "Hello!");
    // Raised by 0.16 of the frame's height to clear the field, which covers -0.125 to 0.045 around
    // the centre.
    auto& message = Message(scene, frame.frame, "What should Hickory call you?", kQuestionAt);

    SceneObject& field = Child(scene, frame.frame, "Field");
    Sprite(field, *art, PopUpArt::kField, 2, true);
    AnchorTo(field, &frame.frame, Pivot::Center, kFieldAt);
    StretchTo(field, &frame.frame, toolkit::Stretch::Style::Both, kFieldSize);
    field.AddComponent<engine::BoxCollider2D>();
    field.AddComponent<toolkit::WidgetTouchArea>();
    // The typed text takes the question's font size, and the caret is measured from it too, so the
    // three stay in proportion.
    const int textPixels = message.FontSize();
    auto& text = Label(scene, field, "Text", "", textPixels, frame_art::kDarkBlue, 3);
  AnchorTo(text.Object(), &field, Pivot::Center);
  ShrinkTo(text.Object(), &field, kFieldRoom);
    SceneObject& caret = Child(scene, field, "Caret");
    // At 40 pixels the caret is 3 wide (3.2 cut down) and 44 high. At 20 pixels the width would
    // come to 1, so the minimum of 2 keeps it visible.
    Sprite(caret, *art, PopUpArt::kCaret, 4, false)
        .SetDimensions(std::max(2, static_cast<int>(textPixels * kCaretWidth)), static_cast<int>(textPixels * kCaretHeight));
    // Hidden at first; the input component receives the caret below.
    caret.SetActive(false);
    auto& input = field.AddComponent<toolkit::TextInput>();
    input.Label = text;
    input.Caret = caret.GetComponent<toolkit::Widget>();
    input.CharacterLimit = kNameLimit;

    SceneObject& ok = FrameButton(scene, frame.frame, "Ok", "OK", Color::Green, *art, kTwoButtonsSize, kOkAt, kButtonFactor);
    SceneObject& cancel =
        FrameButton(scene, frame.frame, "Cancel", "Cancel", Color::Red, *art, kTwoButtonsSize, kCancelAt, kButtonFactor);
    SceneObject& cross = Cross(scene, frame.header, frame.frame, *art, 2, true);

    auto& popUp = root.AddComponent<tovrin::InputPopUp>();
    popUp.Background = veil;
    popUp.PopUpLayout = frame.layout;
    popUp.Message = message;
    popUp.Input = input;
    popUp.OkButton = ok;
    popUp.CancelButton = cancel;
    popUp.CrossCancel = cross;
    return root;
  });
}

// Has no band or layout object: the picture itself is the centre, and its frame, buttons and cross
// are its children, placed by its edges so that they follow when its size changes.
engine::Template PopUpTemplates::ImagePopUp() {
  auto cache = std::make_shared<ArtCache>();
  return engine::Template(kImagePopUp, [cache](Scene& scene, SceneObject& parent) -> SceneObject& {
    const std::shared_ptr<const PopUpArt> art = PopUpArt::For(scene, *cache);
    SceneObject& root = Root(scene, parent, "Image Pop-Up");
    auto& veil = Veil(scene, root, art->Veil());

    SceneObject& pictureObject = Child(scene, root, "Picture");
    auto& picture = pictureObject.AddComponent<toolkit::TextureWidget>();
    // A square stand-by size, since no texture is set here; the pop-up gets this widget as its
    // Message.
    picture.SetDimensions(kPlaceholderPicture, kPlaceholderPicture);
    picture.SetDepth(2);
    SceneObject& frame = Child(scene, pictureObject, "Frame");
    Sprite(frame, *art, PopUpArt::kPictureFrame, 1, true);
    auto& around = StretchTo(frame, &pictureObject, toolkit::Stretch::Style::Both, {1.0f, 1.0f});
    const float margin = static_cast<float>(scene.Platform().ScreenHeight()) * kPictureFrameMargin;
    // Negative padding makes the frame larger than the picture. It is doubled because it covers
    // both sides: on a screen 1536 high the margin is 38.4, so the frame grows by 76.8 in each
    // direction.
    around.BorderPadding = {-2.0f * margin, -2.0f * margin};

    const int pixels = Pixels(scene, kButtonFactor);
    // The order of the rows matters: `made` is filled by the same index and read by fixed
    // positions when the pop-up is wired.
    const struct {
      const char* name;
      const char* caption;
      Color color;
      Pivot corner;
    } buttons[] = {{"Yes", "Yes!", Color::Green, Pivot::BottomRight},
                   {"Cancel", "No", Color::Red, Pivot::BottomLeft},
                   {"Later", "Later", Color::Blue, Pivot::Bottom}};
    SceneObject* made[3] = {};
    for (std::size_t i = 0; i < 3; ++i) {
      SceneObject& button =
          Button(scene, pictureObject, buttons[i].name, buttons[i].caption, buttons[i].color, *art, pixels, 3);
      // The button's own pivot is set to the corner it is anchored to, so corner meets corner and
      // the button lies inside the picture instead of straddling its edge.
      button.GetComponent<toolkit::Widget>()->SetPivot(buttons[i].corner);
      AnchorTo(button, &pictureObject, buttons[i].corner);
      made[i] = &button;
    }
    SceneObject& close = Cross(scene, pictureObject, pictureObject, *art, 5, true);
    // Clears the inset that Cross applied for the frame, which puts this one exactly at the
    // picture's corner.
    close.GetComponent<toolkit::Anchor>()->RelativeOffset = {};
    close.SetActive(false);

    auto& popUp = root.AddComponent<tovrin::ImagePopUp>();
    popUp.Background = veil;
    popUp.Message = picture;
    popUp.YesButton = *made[0];
    popUp.CancelButton = *made[1];
    popUp.LaterButton = *made[2];
    popUp.CloseButton = close;
    return root;
  });
}

// Everything sits on one card of fixed shape, with children placed as parts of it, so the
// arrangement keeps its proportions on any screen.
engine::Template PopUpTemplates::SimpleImagePopUp() {
  auto cache = std::make_shared<ArtCache>();
  return engine::Template(kSimpleImagePopUp, [cache](Scene& scene, SceneObject& parent) -> SceneObject& {
    const std::shared_ptr<const PopUpArt> art = PopUpArt::For(scene, *cache);
    SceneObject& root = Root(scene, parent, "Simple Image Pop-Up");
    auto& veil = Veil(scene, root, art->Veil());

    SceneObject& card = Child(scene, root, "Card");
    auto& cardWidget = Sprite(card, *art, PopUpArt::kFrame, 1, true);
    // Fits the largest 4:3 card into 0.8 of the screen each way. On 2048 x 1536 that is 1638.4 x
    // 1228.8; turned upright, the width decides and the card becomes 1228.8 x 921.6.
    auto& fit = StretchTo(card, nullptr, toolkit::Stretch::Style::FitInternalKeepingRatio, kCardSize);
    fit.InitialSize = kCardShape;

    SceneObject& colored = Child(scene, card, "Colored");
    auto& coloredWidget = Sprite(colored, *art, PopUpArt::kCard, 2, true);
    // Centred 0.33 below the card's top with a height of 0.56, the coloured area runs from 0.05 to
    // 0.61 of the card's height, leaving the rest for caption and buttons.
    AnchorTo(colored, &card, Pivot::Top, kColoredAt);
    StretchTo(colored, &card, toolkit::Stretch::Style::Both, kColoredSize);

    SceneObject& foreground = Child(scene, colored, "Foreground");
    auto& picture = foreground.AddComponent<toolkit::TextureWidget>();
    picture.SetMainTexture(art->Clock());
    picture.SetDepth(3);
    AnchorTo(foreground, &colored, Pivot::Center);
    StretchTo(foreground, &colored, toolkit::Stretch::Style::FitInternalKeepingRatio, {kForegroundPart, kForegroundPart});

    auto& caption =
        Label(scene, card, "Caption", "Ready for a new time?", Pixels(scene, kMessageFactor), frame_art::kDarkBlue, 3);
    AnchorTo(caption.Object(), &card, Pivot::Center, kCaptionAt);
  ShrinkTo(caption.Object(), &card, kCardCaptionRoom);

    const int pixels = Pixels(scene, kButtonFactor);
    // Rows go in the order yes, later, cancel, which the wiring below repeats. Steps of 0.31 with
    // buttons 0.28 wide leave gaps of 0.03, and the outer edges reach 0.45 of the 0.5 on each
    // side.
    const struct {
      const char* name;
      const char* caption;
      Color color;
      float x;
    } buttons[] = {{"Yes", "Yes!", Color::Green, kCardButtonsStep},
                   {"Later", "Later", Color::Blue, 0.0f},
                   {"Cancel", "No", Color::Red, -kCardButtonsStep}};
    tovrin::UIButtonSimpleBase* made[3] = {};
    for (std::size_t i = 0; i < 3; ++i) {
      SceneObject& button = Button(scene, card, buttons[i].name, buttons[i].caption, buttons[i].color, *art, pixels, 4);
      AnchorTo(button, &card, Pivot::Bottom, {buttons[i].x, kCardButtonsY});
      StretchTo(button, &card, toolkit::Stretch::Style::Both, kCardButtonSize);
      // This pop-up takes button components rather than objects; asking for the base type finds
      // the UIButtonSimple that Button added.
      made[i] = button.GetComponent<tovrin::UIButtonSimpleBase>();
    }
    SceneObject& cross = Cross(scene, card, card, *art, 6, true);

    auto& popUp = root.AddComponent<tovrin::SimpleImagePopUp>();
    popUp.Background = veil;
    popUp.PopUpWidget = cardWidget;
    popUp.ColoredBackground = coloredWidget;
    popUp.Foreground = picture;
    popUp.YesButton = made[0];
    popUp.LaterButton = made[1];
    popUp.CancelButton = made[2];
    popUp.CancelCrossButton = cross.GetComponent<tovrin::UIButtonSimpleBase>();
    return root;
  });
}

// Each call makes new templates with caches of their own, so the art is not shared between the
// three kinds. The call itself draws nothing.
void PopUpTemplates::Configure(tovrin::EntryPointBase& application) {
  application.PopUpPrefab = TextPopUp();
  application.ImagePopUpPrefab = ImagePopUp();
  application.InputPopUpPrefab = InputPopUp();
}

}  // namespace hickory
