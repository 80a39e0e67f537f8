#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/BoxCollider2D.h"
#include "engine/Scene.h"
#include "engine/Texture.h"
#include "toolkit/Atlas.h"
#include "toolkit/Panel.h"
#include "toolkit/Root.h"
#include "toolkit/SpriteWidget.h"
#include "toolkit/TextureWidget.h"

namespace toolkit_test {

// A texture that only has a size: enough for geometry and draw lists.
class SizedTexture : public engine::Texture {
 public:
  SizedTexture(int width, int height, std::string name = "sized") : Texture(width, height, std::move(name)) {}
};

// A scene with a toolkit root on a 1280 x 720 screen, and helpers that build
// widgets the way scene code does: positions and sizes in screen pixels from
// the screen's centre.
class ToolkitFixture : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  engine::Scene scene{1};
  toolkit::Root* root = nullptr;
  std::shared_ptr<SizedTexture> texture = std::make_shared<SizedTexture>(64, 64);

  void SetUp() override {
    scene.Platform().SetScreen(1280, 720);
    root = &toolkit::Root::Create(scene);
  }

  engine::SceneObject& Object(const std::string& name, engine::SceneObject* parent = nullptr,
                              engine::Vector2 position = {}) {
    engine::SceneObject& object = scene.CreateObject(name, parent ? parent : &root->Object());
    object.SetLocalPosition({position.x, position.y, 0.0f});
    return object;
  }

  toolkit::Panel& PanelAt(const std::string& name, int depth, engine::SceneObject* parent = nullptr) {
    toolkit::Panel& panel = Object(name, parent).AddComponent<toolkit::Panel>();
    panel.SetDepth(depth);
    return panel;
  }

  // A textured widget of the given size, with a box collider that covers it when asked.
  toolkit::TextureWidget& WidgetAt(const std::string& name, engine::SceneObject* parent, engine::Vector2 position,
                                   int width, int height, int depth = 0, bool collider = true) {
    engine::SceneObject& object = Object(name, parent, position);
    toolkit::TextureWidget& widget = object.AddComponent<toolkit::TextureWidget>();
    widget.SetMainTexture(texture);
    widget.SetDimensions(width, height);
    widget.SetDepth(depth);
    if (collider) {
      object.AddComponent<engine::BoxCollider2D>().SetSize(
          {static_cast<float>(width), static_cast<float>(height)});
    }
    return widget;
  }

  // Screen pixels (origin bottom left) of a point given from the screen's centre.
  static engine::Vector2 Screen(float x, float y) { return {640.0f + x, 360.0f + y}; }

  void Frame(const std::function<void(engine::Input&)>& act = {}) {
    scene.Input().BeginFrame();
    if (act) act(scene.Input());
    scene.Step(kFrame);
  }
};

}  // namespace toolkit_test
