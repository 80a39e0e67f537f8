#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Vector2.h"
#include "engine/headless/SimulatedAudioDevice.h"
#include "tests/support/TempFolder.h"

namespace engine {
class KeyValueStore;
class Scene;
class SceneObject;
namespace headless {
class HeadlessBackend;
}
}  // namespace engine

namespace hickory::app {
class GameSession;
}

namespace hickory::testing {

struct HarnessOptions {
  std::string page;       // empty: the game's start page
  bool splash = false;
  std::uint64_t seed = 1;
  int width = 1280;
  int height = 720;
  // Empty: a fresh folder of its own, removed when the harness goes.
  std::filesystem::path dataDir;
  std::string demo;
  // Empty: the platform's own.
  std::string language;
};

// The real game, headless, driven the way a child plays it: frames of 1/60 s,
// touches and drags in screen pixels (origin at the bottom left), the back
// key; and what it did: clips played when, the log, the store, the screen.
class GameHarness {
 public:
  explicit GameHarness(HarnessOptions options = {});
  ~GameHarness();

  GameHarness(const GameHarness&) = delete;
  GameHarness& operator=(const GameHarness&) = delete;

  engine::Scene& Scene();
  engine::headless::HeadlessBackend& Backend();
  engine::headless::SimulatedAudioDevice& Audio();
  engine::KeyValueStore& Store();
  const engine::LogCapture& Log() const { return _log; }
  const std::filesystem::path& DataDir() const { return _dataDir; }

  // --- Time ------------------------------------------------------------------
  void Frame();
  void Frames(int count);
  void Seconds(double seconds);
  // Steps frames until the condition holds; false if it did not within maxSeconds.
  bool WaitUntil(const std::function<bool()>& condition, double maxSeconds);
  // Until the named clip has started playing (after now); false on time-out.
  bool WaitForClip(std::string_view clip, double maxSeconds);

  // --- Input -----------------------------------------------------------------
  void Tap(engine::Vector2 screen);
  // Presses at `from`, moves to `to` over `steps` frames, and releases there.
  void Drag(engine::Vector2 from, engine::Vector2 to, int steps = 12);
  void TouchDown(engine::Vector2 screen, std::int64_t finger = 0);
  void TouchMove(engine::Vector2 screen, std::int64_t finger = 0);
  void TouchUp(engine::Vector2 screen, std::int64_t finger = 0);
  void PressBack();
  // Typing on the keyboard, one frame; lost, as on a device, while no text
  // field has asked for it.
  void Type(std::string_view text);
  void EraseTyped();

  // Where a scene object's origin is on the screen, through the UI camera.
  engine::Vector2 ScreenPointOf(const engine::SceneObject& object);

  // --- What happened -----------------------------------------------------------
  // Clip names in the order they started.
  std::vector<std::string> PlayedClips();
  bool Played(std::string_view clip);
  double Now() const;

  engine::Image Screenshot();
  bool SaveScreenshot(const std::filesystem::path& file);

 private:
  engine::LogCapture _log;
  // The harness's own data folder when the test names none; it outlives the session.
  std::unique_ptr<TempFolder> _ownDataDir;
  std::filesystem::path _dataDir;
  std::unique_ptr<hickory::app::GameSession> _session;
};

}  // namespace hickory::testing
