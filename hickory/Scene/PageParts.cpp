/*
 * Creates the scene objects, sprites and buttons from which pages and templates are assembled. A
 * PageParts either holds its atlas from the start or, through ForPage, only remembers a path until
 * MakePage creates the page and gets the atlas from that page's PageAtlases component. The sprite
 * helpers build on one another: Object places, Dress adds the widget, and the sized, scaled and
 * button forms adjust the result. Colliders copy the widget's size, so sizing comes before them.
 */
#include "hickory/Scene/PageParts.h"

#include <cmath>

#include "TovrinLib/Toolkit/Layout/Scaler.h"
#include "engine/BoxCollider2D.h"
#include "engine/Scene.h"
#include "hickory/DesignSize.h"
#include "hickory/Pages/PageAtlases.h"
#include "hickory/Scene/PageBackground.h"
#include "hickory/Scene/PageStage.h"
#include "TovrinLib/Toolkit/Layout/UICornerLayout.h"
#include "hickory/UIImageButtonSimple.h"
#include "toolkit/Panel.h"

namespace hickory {

// The result has no page binding, so calling Sharing on it loads the other atlas directly, even if
// the place lies on a page.
PageParts PageParts::At(engine::SceneObject& place, std::string_view path) {
  return PageParts(place.Scene(), SceneAtlases::For(place, path));
}

// The atlas stays null until MakePage runs, so no sprite should be made from these parts before
// that.
PageParts PageParts::ForPage(engine::Scene& scene, std::string_view path) {
  PageParts parts(scene, nullptr);
  parts._pagePath = std::string(path);
  return parts;
}

// On a page the other atlas comes from the same PageAtlases component, and the binding is passed
// on so that the result can share again. The binding is a plain pointer to a component of the
// page, so the parts must not be used once the page is gone.
PageParts PageParts::Sharing(std::string_view path) const {
  if (!_binding) return PageParts(_scene, SceneAtlases::Load(_scene, path));
  PageParts parts(_scene, _binding->AtlasAt(path));
  parts._binding = _binding;
  return parts;
}

// The page is switched off before its components are added. PageAtlases must be among them,
// because MakePage looks it up straight afterwards.
engine::SceneObject& PageParts::NewPage(engine::Scene& scene, engine::SceneObject& application,
                                        const std::string& name) {
  engine::SceneObject& page = scene.CreateObject(name, &application);
  page.SetActive(false);
  page.AddComponent<toolkit::Panel>();
  page.AddComponent<PageAtlases>();
  return page;
}

PageParts::Page PageParts::MakePage(engine::SceneObject& application, const std::string& name,
                                    const std::string& backgroundSprite) {
  engine::SceneObject& page = NewPage(_scene, application, name);
  _binding = page.GetComponent<PageAtlases>();
  // Parts constructed with a ready atlas have no path and keep that atlas. This has to come before
  // the background, which is drawn from the same atlas.
  if (!_pagePath.empty()) _atlas = _binding->AtlasAt(_pagePath);

  engine::SceneObject& layout = Object(page, "GameLayout");
  Fit(layout);
  PageBackground::Build(*this, layout, backgroundSprite, 0);
  return {page, layout};
}

// One scale for both axes keeps the pictures undistorted: on 1280 x 720 the design fits at 720 /
// 1536, about 0.47, and covers 960 of the 1280 pixels across.
void PageParts::Fit(engine::SceneObject& layout) {
  auto& fit = layout.AddComponent<tovrin::Scaler>();
  fit.SourceSize = kDesignSize;
  fit.IsUniform = true;
}

engine::SceneObject& PageParts::Object(engine::SceneObject& parent, const std::string& name,
                                       engine::Vector2 at) const {
  engine::SceneObject& object = _scene.CreateObject(name, &parent);
  object.SetLocalPosition({at.x, at.y, 0.0f});
  return object;
}

// The atlas and the sprite name must be set before MakePixelPerfect, which takes the widget's size
// from that sprite.
toolkit::SpriteWidget& PageParts::Dress(engine::SceneObject& object, const std::string& sprite, int depth) const {
  auto& widget = object.AddComponent<toolkit::SpriteWidget>();
  widget.SetAtlas(_atlas);
  widget.SetSpriteName(sprite);
  widget.MakePixelPerfect();
  widget.SetDepth(depth);
  return widget;
}

toolkit::SpriteWidget& PageParts::Sprite(engine::SceneObject& parent, const std::string& name,
                                         const std::string& sprite, engine::Vector2 at, int depth) const {
  return Dress(Object(parent, name, at), sprite, depth);
}

toolkit::SpriteWidget& PageParts::ScaledSprite(engine::SceneObject& parent, const std::string& name,
                                               const std::string& sprite, engine::Vector2 at, int depth,
                                               float scale) const {
  toolkit::SpriteWidget& widget = Sprite(parent, name, sprite, at, depth);
  ScaleToSprite(widget, scale);
  return widget;
}

// A sprite that cannot be found leaves the widget's size untouched. Halves round away from zero,
// so a picture 125 wide at a scale of 0.5 becomes 63.
void PageParts::ScaleToSprite(toolkit::SpriteWidget& widget, float scale) {
  if (const engine::Sprite* found = widget.GetSprite()) {
    widget.SetDimensions(static_cast<int>(std::lround(found->rect.width * scale)),
                         static_cast<int>(std::lround(found->rect.height * scale)));
  }
}

toolkit::SpriteWidget& PageParts::SizedSprite(engine::SceneObject& parent, const std::string& name,
                                              const std::string& sprite, engine::Vector2 at, int depth, int width,
                                              int height) const {
  toolkit::SpriteWidget& widget = Sprite(parent, name, sprite, at, depth);
  widget.SetDimensions(width, height);
  return widget;
}

// The pressed look is found by name alone: "PlayButton" needs a "PlayButton_Pressed" sprite in the
// same atlas. A given size makes the button square whatever its picture's proportions.
toolkit::SpriteWidget& PageParts::ImageButton(engine::SceneObject& parent, const std::string& name,
                                              const std::string& sprite, engine::Vector2 at, int depth,
                                              std::optional<int> size) const {
  toolkit::SpriteWidget& widget = Sprite(parent, name, sprite, at, depth);
  if (size) widget.SetDimensions(*size, *size);
  engine::SceneObject& object = widget.Object();
  // Read after the optional resize, so that the touch area matches what is drawn.
  object.AddComponent<engine::BoxCollider2D>().SetSize(widget.LocalSize());
  auto& button = object.AddComponent<UIImageButtonSimple>();
  button.NormalSpriteName = sprite;
  button.PressedSpriteName = sprite + kPressedSuffix;
  return widget;
}

toolkit::SpriteWidget& PageParts::CornerButton(engine::SceneObject& page, const std::string& name,
                                               const std::string& sprite, int depth) const {
  // The corner layout's units: its design screen is 648 x 388, so the
  // button is 74 pixels at the smallest window (800 x 480) and 111 at 1280 x 720.
  constexpr engine::Vector2 kSize{60.0f, 60.0f};
  constexpr int kPixels = 100;
  // The stage is centred on the page, as the button's place is measured.
  toolkit::Widget& stage = PageStage::Of(page);
  // The position stays at zero because the corner layout places the button; the 100 pixels are
  // only its size before that layout applies.
  toolkit::SpriteWidget& button = ImageButton(page, name, sprite, {}, depth, kPixels);
  auto& corner = button.Object().AddComponent<tovrin::UICornerLayout>();
  corner.ParentWidget = stage;
  corner.PositionLayout = tovrin::Position::LeftTop;
  corner.DefaultSize = kSize;
  corner.ColliderExtensionMode = tovrin::BoxColliderExtension::FillCorner;
  return button;
}

}  // namespace hickory
