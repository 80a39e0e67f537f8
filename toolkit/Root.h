#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/FrameSystem.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"
#include "toolkit/ComponentKinds.h"
#include "toolkit/UICamera.h"

namespace engine {
class Scene;
}

namespace toolkit {

class Drawing;
class TouchDispatcher;

// The top of the widget tree. Below it everything measures in screen pixels
// with the origin at the centre of the screen: the root scales itself by
// 2 / screen height, so that its UI camera (orthographic half-height 1) shows
// one root unit as one pixel. It keeps that scale as the screen changes, and
// runs the toolkit's touch dispatch (first in the frame) and its drawing.
//
// A scene has one root; Find answers it.
class Root : public engine::Component {
 public:
  Root();
  ~Root() override;

  // A root object and its UI camera beside it, both at the world origin.
  static Root& Create(engine::Scene& scene, std::string name = "UI Root");
  static Root* Find(const engine::Scene& scene);

  // Screen pixels.
  engine::Vector2 ScreenSize() const;
  // World units per root unit (per screen pixel): 2 / screen height.
  float PixelSizeInWorld() const;

  UICamera* Camera() const { return _camera.Get(); }
  void SetCamera(UICamera* camera);

  TouchDispatcher& Touches() { return *_touches; }
  ComponentKinds& Kinds() { return _kinds; }
  toolkit::Drawing& Drawing() { return *_drawing; }

  // Raised with the new screen size after the root has scaled itself to it,
  // at the start of the frame in which the change was seen.
  engine::Event<engine::Vector2> ScreenChanged{"ScreenChanged"};

  // Re-reads the screen size and rescales now; the frame does it anyway.
  void Refresh();

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  // The root's parts in the frame: screen and touches before every other
  // system, drawing after the others, so that the widgets cover the world.
  class InputStep : public engine::FrameSystem {
   public:
    explicit InputStep(Root& root) : _root(root) {}
    void OnInput(engine::Scene& scene) override;

   private:
    Root& _root;
  };
  class DrawStep : public engine::FrameSystem {
   public:
    explicit DrawStep(Root& root) : _root(root) {}
    void OnDraw(engine::Scene& scene) override;

   private:
    Root& _root;
  };

  InputStep _inputStep{*this};
  DrawStep _drawStep{*this};
  engine::Ref<UICamera> _camera;
  ComponentKinds _kinds;
  std::unique_ptr<TouchDispatcher> _touches;
  std::unique_ptr<toolkit::Drawing> _drawing;
  engine::Vector2 _appliedScreen;
  bool _registered = false;
};

}  // namespace toolkit
