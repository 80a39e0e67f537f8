#include "engine/AudioDevice.h"

#include "engine/Scene.h"

namespace engine {

AudioDevice::~AudioDevice() { Uninstall(); }

void AudioDevice::Install(Scene& scene) {
  Uninstall();
  _scene = &scene;
  scene.SetService<AudioDevice>(this);
  scene.AddSystem(*this);
}

void AudioDevice::Uninstall() {
  if (!_scene) return;
  if (_scene->Service<AudioDevice>() == this) _scene->SetService<AudioDevice>(nullptr);
  _scene->RemoveSystem(*this);
  _scene = nullptr;
}

}  // namespace engine
