/*
 * Opens a headless game session from the test's options and steps it frame by frame, with the
 * scene's unscaled clock as the measure of every wait. Gestures and typing send events to the
 * backend and then run frames so that the game can react to them. What happened is read back from
 * the audio device's records, the scene and the backend's pixels.
 */
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>

#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "engine/KeyValueStore.h"
#include "engine/Scene.h"
#include "engine/headless/HeadlessBackend.h"
#include "toolkit/Root.h"
#include "toolkit/UICamera.h"

namespace hickory::testing {

GameHarness::GameHarness(HarnessOptions options) {
  // Only a folder made here is removed with the harness; a path named by the test stays the test's
  // own.
  if (options.dataDir.empty()) _ownDataDir = std::make_unique<TempFolder>("hickory-harness");
  _dataDir = _ownDataDir ? _ownDataDir->Path() : options.dataDir;

  app::CommandLine line;
  line.headless = true;
  line.seed = options.seed;
  line.width = options.width;
  line.height = options.height;
  line.dataDir = _dataDir;
  line.page = options.page;
  line.noSplash = !options.splash;
  line.demo = options.demo;
  line.language = options.language;
  _session = app::GameSession::Open(line);
  // A constructor has no result to return, so a failed start is recorded as a test failure. The
  // accessors below dereference the session and need one that opened.
  if (!_session) ADD_FAILURE() << "the game did not start headless";
}

// Ends the session first, while the data folder and the log capture still exist.
GameHarness::~GameHarness() { _session.reset(); }

engine::Scene& GameHarness::Scene() { return _session->Scene(); }

engine::headless::HeadlessBackend& GameHarness::Backend() {
  // The unchecked cast relies on the constructor having set `headless` on the command line.
  return static_cast<engine::headless::HeadlessBackend&>(_session->Backend());
}

engine::headless::SimulatedAudioDevice& GameHarness::Audio() {
  return static_cast<engine::headless::SimulatedAudioDevice&>(_session->Audio());
}

engine::KeyValueStore& GameHarness::Store() { return *Scene().Store(); }

void GameHarness::Frame() { _session->Frame(); }

void GameHarness::Frames(int count) {
  for (int i = 0; i < count; ++i) Frame();
}

void GameHarness::Seconds(double seconds) {
  // The small slack below absorbs rounding in the summed frame times: half a second at 1/60 s is
  // 30 frames, not a 31st because the sum fell a hair short.
  const double until = Now() + seconds;
  while (Now() + 1e-9 < until) Frame();
}

bool GameHarness::WaitUntil(const std::function<bool()>& condition, double maxSeconds) {
  const double until = Now() + maxSeconds;
  // The condition is tested before the clock, so one that already holds costs no frame, and one
  // that comes true on the last frame still counts.
  while (!condition()) {
    if (Now() >= until) return false;
    Frame();
  }
  return true;
}

bool GameHarness::WaitForClip(std::string_view clip, double maxSeconds) {
  const double since = Now();
  return WaitUntil(
      [&] {
        // A record can carry a start time still ahead, so the start must lie between the call and
        // the present.
        for (const auto& record : Audio().Records()) {
          if (record.clip == clip && record.start >= since && !record.cancelled && record.start <= Now()) return true;
        }
        return false;
      },
      maxSeconds);
}

void GameHarness::Tap(engine::Vector2 screen) {
  TouchDown(screen);
  Frame();
  TouchUp(screen);
  Frame();
}

void GameHarness::Drag(engine::Vector2 from, engine::Vector2 to, int steps) {
  TouchDown(from);
  Frame();
  // The last step has fraction 1 and lands on `to`. With the default 12 steps a drag takes 14
  // frames: press, moves, release.
  for (int i = 1; i <= steps; ++i) {
    TouchMove(engine::Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
    Frame();
  }
  TouchUp(to);
  Frame();
}

void GameHarness::TouchDown(engine::Vector2 screen, std::int64_t finger) { Backend().TouchDown(finger, screen); }
void GameHarness::TouchMove(engine::Vector2 screen, std::int64_t finger) { Backend().TouchMove(finger, screen); }
void GameHarness::TouchUp(engine::Vector2 screen, std::int64_t finger) { Backend().TouchUp(finger, screen); }

void GameHarness::PressBack() {
  Backend().PressBack();
  Frame();
}

void GameHarness::Type(std::string_view text) {
  Backend().Type(text);
  Frame();
}

void GameHarness::EraseTyped() {
  Backend().EraseTyped();
  Frame();
}

engine::Vector2 GameHarness::ScreenPointOf(const engine::SceneObject& object) {
  toolkit::Root* root = toolkit::Root::Find(Scene());
  if (!root || !root->Camera()) {
    ADD_FAILURE() << "no UI camera to find " << object.Name() << " on the screen";
    return {};
  }
  return root->Camera()->WorldToScreenPoint(object.Position());
}

std::vector<std::string> GameHarness::PlayedClips() {
  std::vector<std::string> names;
  for (const auto& record : Audio().Played()) names.push_back(record.clip);
  return names;
}

// Searches the whole list of played clips, unlike WaitForClip, which ignores starts before its
// call.
bool GameHarness::Played(std::string_view clip) {
  const auto clips = PlayedClips();
  return std::find(clips.begin(), clips.end(), clip) != clips.end();
}

double GameHarness::Now() const { return _session->Scene().Time().UnscaledNow(); }

engine::Image GameHarness::Screenshot() { return Backend().ReadPixels(); }

bool GameHarness::SaveScreenshot(const std::filesystem::path& file) { return Backend().SaveScreenshot(file); }

}  // namespace hickory::testing
