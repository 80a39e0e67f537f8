/*
 * Ties the toolkit to a scene: it registers itself as a service and adds one step for input and
 * one for drawing to the frame. The input step rescales the root to the screen before it
 * dispatches touches, so both work with the same size.
 */
#include "toolkit/Root.h"

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "toolkit/Drawing.h"
#include "toolkit/ScreenSpace.h"
#include "toolkit/TouchDispatcher.h"
#include "toolkit/UICamera.h"

namespace toolkit {

namespace {
constexpr int kInputPriority = -100;
constexpr int kDrawPriority = 100;
}  // namespace

Root::Root() : _touches(std::make_unique<TouchDispatcher>(*this)), _drawing(std::make_unique<toolkit::Drawing>(*this)) {}

// Defined here because the unique_ptr members need the complete TouchDispatcher and Drawing types,
// which the header only declares.
Root::~Root() = default;

Root& Root::Create(engine::Scene& scene, std::string name) {
  engine::SceneObject& object = scene.CreateObject(std::move(name));
  // Beside the root, not below it: the camera sits at the world origin
  // whatever the root's scale.
  engine::SceneObject& cameraObject = scene.CreateObject("UI Camera");
  Root& root = object.AddComponent<Root>();
  root.SetCamera(&cameraObject.AddComponent<UICamera>());
  return root;
}

Root* Root::Find(const engine::Scene& scene) { return scene.Service<Root>(); }

engine::Vector2 Root::ScreenSize() const { return ScreenSpace::ScreenSize(Scene()); }

float Root::PixelSizeInWorld() const {
  const float height = ScreenSize().y;
  // A screen height of 1000 gives 0.002 with a half-height of 1; a height of 0 falls back to 1
  // instead of dividing by zero.
  return height > 0.0f ? 2.0f * UICamera::kOrthographicSize / height : 1.0f;
}

void Root::SetCamera(UICamera* camera) { _camera = camera; }

void Root::Refresh() {
  const engine::Vector2 screen = ScreenSize();
  const float scale = PixelSizeInWorld();
  engine::SceneObject& self = Object();
  if (self.LocalScale() != engine::Vector3{scale, scale, scale}) self.SetLocalScale({scale, scale, scale});
  if (screen == _appliedScreen) return;
  // A zero size means that none was applied yet, so the first real size raises no event. Later
  // ones are stored and scaled to before listeners hear of them.
  const bool first = _appliedScreen == engine::Vector2{};
  _appliedScreen = screen;
  if (!first) ScreenChanged.Raise(screen);
}

void Root::OnCreate() {
  engine::Scene& scene = Scene();
  if (Root* other = Find(scene); other && other != this) {
    engine::Log::Warning(Describe() + ": the scene has a toolkit root already; this one takes over");
  }
  scene.SetService<Root>(this);
  scene.AddSystem(_inputStep, kInputPriority);
  scene.AddSystem(_drawStep, kDrawPriority);
  _registered = true;
  Refresh();
}

void Root::OnDestroy() {
  if (!_registered) return;
  engine::Scene& scene = Scene();
  scene.RemoveSystem(_inputStep);
  scene.RemoveSystem(_drawStep);
  // A later root may have taken over the service, and its entry must survive the end of this one.
  if (Find(scene) == this) scene.SetService<Root>(nullptr);
  _registered = false;
}

void Root::InputStep::OnInput(engine::Scene&) {
  if (!_root.IsActiveAndEnabled()) return;
  _root.Refresh();
  _root._touches->Dispatch();
}

void Root::DrawStep::OnDraw(engine::Scene&) {
  if (!_root.IsActiveAndEnabled()) return;
  _root._drawing->Draw();
}

}  // namespace toolkit
