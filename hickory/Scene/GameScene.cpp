#include "hickory/Scene/GameScene.h"

#include "engine/Scene.h"
#include "hickory/Application.h"

namespace hickory {

engine::SceneObject& BuildGameScene(engine::Scene& scene, const GameSceneOptions& options) {
  // The whole tree is built inactive, so that the application's creation
  // step finds every page already in place.
  engine::SceneObject& root = scene.CreateObject("Application");
  root.SetActive(false);

  Application& application = root.AddComponent<Application>();
  application.ShowSplashScreen = options.showSplash;

  root.SetActive(true);
  return root;
}

}  // namespace hickory
