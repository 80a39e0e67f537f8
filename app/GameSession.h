#pragma once

#include <filesystem>
#include <memory>

#include "app/CommandLine.h"

namespace engine {
class AudioDevice;
class Backend;
class Resources;
class Scene;
}

namespace engine::sdl {
class SdlAudioSubsystem;
}

namespace hickory::app {

class InstanceLock;

// The assets folder the command line names, or the one beside the game or in
// its source tree; empty, with an error line, when there is none or it is
// empty.
std::filesystem::path FindAssetsFolder(const CommandLine& options);

// Headless runs, and a desktop without a sound device, hear nothing but keep
// the time of every clip.
std::unique_ptr<engine::AudioDevice> OpenAudioDevice(bool headless);

// One run of the game: the resources, the scene with its store and audio,
// the backend, and the game's scene (or a demo) built in it. The launcher
// drives it frame by frame, and so does the test harness.
class GameSession {
 public:
  // Null, with a log line, when there are no assets, another copy of the game
  // holds the data folder, the backend cannot open or a demo is unknown.
  static std::unique_ptr<GameSession> Open(const CommandLine& options);
  ~GameSession();

  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  // One frame through the backend; false once the player closed the window.
  bool Frame();

  engine::Scene& Scene() { return *_scene; }
  engine::Backend& Backend() { return *_backend; }
  engine::AudioDevice& Audio() { return *_audio; }
  engine::Resources& Resources() { return *_resources; }

 private:
  GameSession() = default;

  // Declared in the order they must outlive each other: the scene's teardown
  // may still reach the resources and the audio device, and the store in the
  // scene writes its last changes before the folder is let go. SDL's audio
  // goes down last, once the window is closed.
  std::unique_ptr<engine::sdl::SdlAudioSubsystem> _audioSubsystem;
  std::unique_ptr<InstanceLock> _instance;
  std::unique_ptr<engine::Resources> _resources;
  std::unique_ptr<engine::AudioDevice> _audio;
  std::unique_ptr<engine::Scene> _scene;
  std::unique_ptr<engine::Backend> _backend;
};

}  // namespace hickory::app
