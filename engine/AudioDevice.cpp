/*
 * Ties a device to one scene at a time, as service and frame system, and undoes both.
 */
#include "engine/AudioDevice.h"

#include "engine/Scene.h"

namespace engine {

AudioDevice::~AudioDevice() { Uninstall(); }

void AudioDevice::Install(Scene& scene) {
  Uninstall();
  _scene = &scene;
  _sceneLifetime = scene.Lifetime();
  scene.SetService<AudioDevice>(this);
  scene.AddSystem(*this);
}

void AudioDevice::Uninstall() {
  if (Scene* scene = InstalledScene()) {
    // Another device may have taken over the service since; that one stays registered.
    if (scene->Service<AudioDevice>() == this) scene->SetService<AudioDevice>(nullptr);
    scene->RemoveSystem(*this);
  }
  _scene = nullptr;
  _sceneLifetime.reset();
}

}  // namespace engine
