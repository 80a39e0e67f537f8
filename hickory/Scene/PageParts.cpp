#include "hickory/Scene/PageParts.h"

#include "TovrinLib/Toolkit/Layout/Scaler.h"
#include "engine/Scene.h"
#include "hickory/DesignSize.h"
#include "hickory/Pages/PageAtlases.h"
#include "hickory/Scene/SceneAtlases.h"
#include "toolkit/Panel.h"

namespace hickory {

namespace {


}  // namespace

PageParts PageParts::ForPage(engine::Scene& scene, std::string_view path) {
  PageParts parts(scene, PageAtlases::Outline(scene, path));
  parts._pagePath = std::string(path);
  return parts;
}

PageParts PageParts::Sharing(std::string_view path) const {
  if (!_binding) return PageParts(_scene, SceneAtlases::Load(_scene, path));
  PageParts parts(_scene, _binding->OutlineOf(std::string(path)));
  parts._pagePath = std::string(path);
  parts._binding = _binding;
  return parts;
}

PageParts::Page PageParts::MakePage(engine::SceneObject& application, const std::string& name,
                                    const std::string& backgroundSprite) {
  engine::SceneObject& page = _scene.CreateObject(name, &application);
  page.SetActive(false);
  page.AddComponent<toolkit::Panel>();
  if (!_pagePath.empty()) _binding = &page.AddComponent<PageAtlases>();

  // The background covers the screen whatever its shape; its edges may be cut.
  engine::SceneObject& background = Object(page, "Background");
  auto& cover = background.AddComponent<tovrin::Scaler>();
  cover.SourceSize = kDesignSize;
  cover.IsUniform = false;
  Sprite(background, backgroundSprite, backgroundSprite, {}, 0);

  engine::SceneObject& layout = Object(page, "GameLayout");
  auto& fit = layout.AddComponent<tovrin::Scaler>();
  fit.SourceSize = kDesignSize;
  fit.IsUniform = true;
  return {page, layout};
}

engine::SceneObject& PageParts::Object(engine::SceneObject& parent, const std::string& name, engine::Vector2 at) {
  engine::SceneObject& object = _scene.CreateObject(name, &parent);
  object.SetLocalPosition({at.x, at.y, 0.0f});
  return object;
}

toolkit::SpriteWidget& PageParts::Sprite(engine::SceneObject& parent, const std::string& name,
                                         const std::string& sprite, engine::Vector2 at, int depth) {
  auto& widget = Object(parent, name, at).AddComponent<toolkit::SpriteWidget>();
  widget.SetAtlas(_atlas);
  widget.SetSpriteName(sprite);
  widget.MakePixelPerfect();
  widget.SetDepth(depth);
  if (_binding) _binding->Add(_pagePath, _atlas, widget);
  return widget;
}

toolkit::SpriteWidget& PageParts::ImageButton(engine::SceneObject& parent, const std::string& name,
                                              const std::string& sprite, engine::Vector2 at, int depth) {
  toolkit::SpriteWidget& widget = Sprite(parent, name, sprite, at, depth);
  engine::SceneObject& object = widget.Object();
  object.AddComponent<engine::BoxCollider2D>().SetSize(widget.LocalSize());
  auto& button = object.AddComponent<UIImageButtonSimple>();
  button.NormalSpriteName = sprite;
  button.PressedSpriteName = sprite + kPressedSuffix;
  return widget;
}

}  // namespace hickory
