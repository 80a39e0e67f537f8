#include "hickory/Application.h"

#include "TovrinLib/Core/MoreGames/AppData.h"
#include "TovrinLib/Core/Promotions/NewsHelper.h"
#include "TovrinLib/Core/Promotions/NotificationBase.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "hickory/MediaPlayer.h"
#include "hickory/OptionsProvider.h"
#include "hickory/Pages/TimeGamePageBase.h"

namespace hickory {

OptionsProvider* Application::AppOptions = nullptr;
hickory::MediaPlayer* Application::AppMediaPlayer = nullptr;

void Application::StartRun() {
  TimeGamePageBase::NeedHeloIntro = true;
  tovrin::NewsHelper::Instance()->Reset();
  // Read again from this run's resources, which a demo may replace.
  tovrin::AppData::Clear();
}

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
  tovrin::NotificationBase::Options = _options.get();

  EntryPointBase::OnCreate();

  // Last, once the loader exists: nothing during the library's start-up may
  // reach a media player yet.
  _mediaPlayer = std::make_unique<hickory::MediaPlayer>(Object(), std::string(kSoundsFolder));
  AppMediaPlayer = _mediaPlayer.get();
  MediaPlayer = _mediaPlayer.get();
}

void Application::OnDestroy() {
  if (Current == this) {
    AppOptions = nullptr;
    AppMediaPlayer = nullptr;
    tovrin::NotificationBase::Options = nullptr;
  }
  ApplicationBase::OnDestroy();
}

}  // namespace hickory
