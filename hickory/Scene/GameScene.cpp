#include "hickory/Scene/GameScene.h"

#include "engine/Scene.h"
#include "hickory/Application.h"
#include "hickory/Scene/FrameTemplates.h"
#include "toolkit/Root.h"

namespace hickory {

engine::SceneObject& BuildGameScene(engine::Scene& scene, const GameSceneOptions& options) {
  // Everything the game shows lives under the toolkit's root, in screen pixels.
  toolkit::Root* ui = toolkit::Root::Find(scene);
  if (!ui) ui = &toolkit::Root::Create(scene);

  // The whole tree is built inactive, so that the application's creation
  // step finds every page already in place.
  engine::SceneObject& root = scene.CreateObject("Application", &ui->Object());
  root.SetActive(false);

  Application& application = root.AddComponent<Application>();
  application.ShowSplashScreen = options.showSplash;
  // The game's pictures are PNG atlases with their descriptions beside them.
  application.LoadType = tovrin::EntryPointBase::ResourcesLoadType::Bytes;
  FrameTemplates::Configure(application);

  root.SetActive(true);
  return root;
}

}  // namespace hickory
