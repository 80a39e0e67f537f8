#include "hickory/Application.h"

#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "hickory/OptionsProvider.h"

namespace hickory {

OptionsProvider* Application::AppOptions = nullptr;

Application::Application() = default;
Application::~Application() = default;

void Application::OnCreate() {
  Current = this;

  engine::KeyValueStore* store = Scene().Store();
  if (!store) {
    // Progress then lasts only as long as this run, but the game still plays.
    engine::Log::Error("Application: the scene has no persistent store; options live in memory only");
    _fallbackStore = engine::KeyValueStore::OpenInMemory();
    store = _fallbackStore.get();
  }
  _options = std::make_unique<OptionsProvider>(*store);
  AppOptions = _options.get();
  Options = _options.get();

  EntryPointBase::OnCreate();
}

void Application::OnDestroy() {
  if (Current == this) AppOptions = nullptr;
  ApplicationBase::OnDestroy();
}

}  // namespace hickory
