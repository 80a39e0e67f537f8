#pragma once

#include <memory>
#include <string_view>

#include "TovrinLib/Toolkit/Application/ApplicationBase.h"

namespace engine {
class KeyValueStore;
}

namespace hickory {

class MediaPlayer;
class OptionsProvider;

// The game's application object: creates the game's option store and media
// player around the library's start-up.
class Application : public tovrin::ApplicationBase {
 public:
  Application();
  ~Application() override;

  // The registry's typed twins: the same objects as Options and MediaPlayer.
  // What a new run of the game starts from: the greeting not yet said. The
  // session calls it before it builds the game.
  static void StartRun();

  static OptionsProvider* AppOptions;
  static hickory::MediaPlayer* AppMediaPlayer;

 protected:
  static constexpr std::string_view kSoundsFolder = "Sounds/";

  void OnCreate() override;
  void OnDestroy() override;

 private:
  std::unique_ptr<engine::KeyValueStore> _fallbackStore;
  std::unique_ptr<OptionsProvider> _options;
  std::unique_ptr<hickory::MediaPlayer> _mediaPlayer;
};

}  // namespace hickory
