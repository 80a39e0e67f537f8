#pragma once

#include <memory>

namespace engine::sdl {

// A hold on SDL's audio subsystem for as long as the game runs. SDL counts
// its users, and taking the subsystem down, which the last of them does,
// waits for SDL's device watcher to wake: up to a tenth of a second. Where no
// sound device opens, that wait would otherwise fall in the middle of the
// start, right after the failed open; held here, it falls at the end.
class SdlAudioSubsystem {
 public:
  // Null when SDL has no audio driver at all.
  static std::unique_ptr<SdlAudioSubsystem> Hold();
  ~SdlAudioSubsystem();

  SdlAudioSubsystem(const SdlAudioSubsystem&) = delete;
  SdlAudioSubsystem& operator=(const SdlAudioSubsystem&) = delete;

 private:
  SdlAudioSubsystem() = default;
};

}  // namespace engine::sdl
