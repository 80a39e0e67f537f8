// Runs the window backend on SDL's "dummy" video driver: a window without a
// screen, so that events can be pushed through SDL's own queue.
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/ImageCodec.h"
#include "engine/Log.h"
#include "engine/Physics2D.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/TextRenderer.h"
#include "engine/sdl/SdlBackend.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::Vector2;
using engine::sdl::SdlBackend;

// Journals focus and pause calls in the order they arrive, so that one comparison checks both
// their number and their sequence.
class Watcher : public engine::Component {
 public:
  explicit Watcher(std::vector<std::string>& journal) : _journal(journal) {}

 protected:
  void OnFocusChanged(bool hasFocus) override { _journal.push_back(hasFocus ? "focus" : "blur"); }
  void OnPause(bool paused) override { _journal.push_back(paused ? "pause" : "resume"); }

 private:
  std::vector<std::string>& _journal;
};

// Opens a 400 by 300 window for each test. Tests push SDL events into the queue, run a frame so
// that the backend reads them, and then look at the scene. The coordinates expected below all
// follow from that window size.
class InputSdlBackendTest : public ::testing::Test {
 protected:
  // A driver named in the environment wins: one can watch the tests run on a screen.
  static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "dummy", 0); }

  // Declared before the scene so that it outlives the Watcher components that refer to it.
  std::vector<std::string> journal;
  engine::Scene scene{1};
  SdlBackend backend;

  void SetUp() override {
    engine::BackendOptions options;
    options.width = 400;
    options.height = 300;
    ASSERT_TRUE(backend.Open(scene, options));
    scene.Platform().SetTargetFrameRate(0);  // no pacing: these tests need no real time
    // Opening the window queues events of its own, such as focus or exposure; dropping them leaves
    // each test with just what it pushes.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
  void TearDown() override { backend.Close(scene); }

  // Returns false when the backend wants the loop to end, without stepping the scene. Tests wrap
  // it in ASSERT_TRUE so that they stop there instead of checking stale input.
  bool Frame() {
    if (!backend.BeginFrame(scene)) return false;
    scene.Step(backend.FrameSeconds());
    backend.EndFrame(scene);
    return true;
  }

  Uint32 WindowId() const { return SDL_GetWindowID(backend.Window()); }

  // Finger positions are fractions of the window from 0 to 1, as SDL reports them, counted from
  // the top left. SDL copies the event into its queue, so a local variable is enough here and in
  // the helpers below.
  void PushFinger(Uint32 type, SDL_TouchID device, SDL_FingerID finger, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = device;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    event.tfinger.windowID = WindowId();
    SDL_PushEvent(&event);
  }
  // Mouse positions, unlike finger positions, are whole window pixels. The argument which names
  // the device, and SDL_TOUCH_MOUSEID there marks a mouse event made from a touch.
  void PushMouseMotion(Uint32 which, int x, int y) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.which = which;
    event.motion.x = x;
    event.motion.y = y;
    event.motion.windowID = WindowId();
    SDL_PushEvent(&event);
  }
  void PushMouseButton(Uint32 type, Uint32 which, Uint8 button, int x, int y) {
    SDL_Event event{};
    event.type = type;
    event.button.which = which;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    event.button.windowID = WindowId();
    SDL_PushEvent(&event);
  }
  // Only the scancode is filled in, not the key symbol, so these tests hold as long as the backend
  // goes by scancode.
  void PushKey(SDL_Scancode key, Uint16 mod = KMOD_NONE, Uint8 repeat = 0) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.scancode = key;
    event.key.keysym.mod = mod;
    event.key.repeat = repeat;
    event.key.windowID = WindowId();
    SDL_PushEvent(&event);
  }
  void PushWindow(Uint8 what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    event.window.windowID = WindowId();
    SDL_PushEvent(&event);
  }
  // For events that belong to the whole application and carry no window, such as SDL_QUIT and the
  // background and foreground events.
  void Push(Uint32 type) {
    SDL_Event event{};
    event.type = type;
    SDL_PushEvent(&event);
  }
};

TEST_F(InputSdlBackendTest, OpensAWindowCalledHickoryWithTheServices) {
  EXPECT_STREQ(SDL_GetWindowTitle(backend.Window()), "Hickory");
  EXPECT_TRUE(SDL_GetWindowFlags(backend.Window()) & SDL_WINDOW_RESIZABLE);
  EXPECT_STREQ(SDL_GetHint(SDL_HINT_ORIENTATIONS), "LandscapeLeft LandscapeRight") << "phones keep it landscape";
  EXPECT_EQ(scene.Platform().ScreenWidth(), 400);
  EXPECT_EQ(scene.Platform().ScreenHeight(), 300);
  EXPECT_NE(scene.Service<engine::Renderer>(), nullptr);
  EXPECT_NE(scene.Service<engine::TextRenderer>(), nullptr);
  EXPECT_NE(scene.Service<engine::Physics2D>(), nullptr);
  EXPECT_TRUE(Frame());
}

TEST_F(InputSdlBackendTest, WithoutAGpuTheSoftwareRenderersFrameReachesTheWindow) {
  // The dummy driver has no GPU renderer: frames are drawn on the processor
  // and copied into the window's surface.
  scene.Service<engine::Renderer>()->SetClearColor(engine::Color(0, 0, 1, 1));
  ASSERT_TRUE(Frame());
  // The surface belongs to the window and must not be freed here.
  SDL_Surface* surface = SDL_GetWindowSurface(backend.Window());
  ASSERT_NE(surface, nullptr);
  Uint32 pixel = 0;
  // Converts just the top left pixel, whatever format the surface has. RGBA32 means the bytes lie
  // in memory as red, green, blue, alpha on any machine, so they can be read by index.
  SDL_ConvertPixels(1, 1, surface->format->format, surface->pixels, surface->pitch, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(&pixel);
  EXPECT_EQ(bytes[0], 0);
  EXPECT_EQ(bytes[1], 0);
  EXPECT_EQ(bytes[2], 255);

  const hickory::testing::TempFolder folder("hickory-window-shot");
  const std::filesystem::path file = folder.Path() / "shot.png";
  ASSERT_TRUE(backend.SaveScreenshot(file));
  EXPECT_EQ(engine::LoadImageFile(file).PixelAt(5, 5), engine::Color(0, 0, 1, 1));
}

TEST_F(InputSdlBackendTest, AFrameThatChangesNothingIsNotShownUntilTheWindowNeedsIt) {
  engine::Renderer& renderer = *scene.Service<engine::Renderer>();
  ASSERT_TRUE(Frame());
  // The very first frame is shown although nothing was drawn before it to compare with.
  EXPECT_EQ(backend.FramesShown(), 1u);
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(Frame());
  EXPECT_EQ(backend.FramesShown(), 1u) << "a still screen costs nothing";

  // A new clear colour is enough to make the picture differ, so exactly one more frame is shown.
  renderer.SetClearColor(engine::Color(0, 1, 0, 1));
  ASSERT_TRUE(Frame());
  EXPECT_EQ(backend.FramesShown(), 2u);

  // The picture has not changed here, but the window system may have lost its contents, so the
  // frame must be shown all the same.
  PushWindow(SDL_WINDOWEVENT_EXPOSED);
  ASSERT_TRUE(Frame());
  EXPECT_EQ(backend.FramesShown(), 3u) << "an uncovered window is drawn again";

  // A window nobody sees shows nothing, and all of it once it is back.
  PushWindow(SDL_WINDOWEVENT_MINIMIZED);
  ASSERT_TRUE(Frame());
  // The colour changes while the window is minimized. The count stays at 3, then rises by a single
  // frame after the restore, however many frames passed unseen.
  renderer.SetClearColor(engine::Color(1, 0, 0, 1));
  ASSERT_TRUE(Frame());
  EXPECT_EQ(backend.FramesShown(), 3u);
  PushWindow(SDL_WINDOWEVENT_RESTORED);
  ASSERT_TRUE(Frame());
  EXPECT_EQ(backend.FramesShown(), 4u);

  // A new size also calls for a new picture, even with the same clear colour.
  SDL_SetWindowSize(backend.Window(), 420, 300);
  ASSERT_TRUE(Frame());
  EXPECT_EQ(backend.FramesShown(), 5u);
}

TEST_F(InputSdlBackendTest, FingersBecomeTouchesInPixelsFromTheBottomLeft) {
  // x is 0.25 * 400 = 100. y is turned over, since SDL counts from the top: (1 - 0.25) * 300 =
  // 225.
  PushFinger(SDL_FINGERDOWN, 1, 42, 0.25f, 0.25f);
  ASSERT_TRUE(Frame());
  ASSERT_EQ(scene.Input().TouchCount(), 1u);
  // This reference is read before the next frame only; after that the touches are fetched again,
  // as the list may have changed.
  const engine::Touch& touch = scene.Input().Touches()[0];
  EXPECT_EQ(touch.id, 42);
  EXPECT_EQ(touch.phase, engine::TouchPhase::Began);
  EXPECT_EQ(touch.position, Vector2(100, 225));

  // The middle of the window, 0.5 * 400 = 200 and 0.5 * 300 = 150, where turning y over makes no
  // difference.
  PushFinger(SDL_FINGERMOTION, 1, 42, 0.5f, 0.5f);
  ASSERT_TRUE(Frame());
  EXPECT_EQ(scene.Input().Touches()[0].position, Vector2(200, 150));
  PushFinger(SDL_FINGERUP, 1, 42, 0.5f, 0.5f);
  ASSERT_TRUE(Frame());
  EXPECT_EQ(scene.Input().Touches()[0].phase, engine::TouchPhase::Ended);
}

TEST_F(InputSdlBackendTest, MouseIsInPixelsFromTheBottomLeftAndOnlyTheLeftButtonCounts) {
  PushMouseMotion(0, 40, 30);
  // The right button is ignored, but the motion before it still counts: 30 from the top is 300 -
  // 30 = 270 from the bottom.
  PushMouseButton(SDL_MOUSEBUTTONDOWN, 0, SDL_BUTTON_RIGHT, 40, 30);
  ASSERT_TRUE(Frame());
  EXPECT_EQ(scene.Input().MousePosition(), Vector2(40, 270));
  EXPECT_FALSE(scene.Input().MouseButton());

  // The press carries its own position, so the pointer reaches x = 50 without a motion event.
  PushMouseButton(SDL_MOUSEBUTTONDOWN, 0, SDL_BUTTON_LEFT, 50, 30);
  ASSERT_TRUE(Frame());
  EXPECT_TRUE(scene.Input().MouseButtonDown());
  EXPECT_EQ(scene.Input().MousePosition(), Vector2(50, 270));
}

TEST_F(InputSdlBackendTest, CopiesThatSdlMakesOfTouchesAndClicksAreDropped) {
  // A finger makes SDL send mouse events too; a mouse can be made to send touches.
  PushMouseMotion(SDL_TOUCH_MOUSEID, 10, 10);
  PushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID, SDL_BUTTON_LEFT, 10, 10);
  // The opposite case: SDL_MOUSE_TOUCHID marks a touch made from a mouse. Taking in either kind of
  // copy would make one gesture count twice.
  PushFinger(SDL_FINGERDOWN, SDL_MOUSE_TOUCHID, 0, 0.5f, 0.5f);
  ASSERT_TRUE(Frame());
  EXPECT_FALSE(scene.Input().MousePresent());
  EXPECT_FALSE(scene.Input().MouseButton());
  EXPECT_EQ(scene.Input().TouchCount(), 0u);
}

TEST_F(InputSdlBackendTest, EscapeAndThePhonesBackKeyPressBackOnce) {
  // Both keys must behave alike. The second frame of each round also clears the press, so the next
  // key starts from a clean state.
  for (const SDL_Scancode key : {SDL_SCANCODE_ESCAPE, SDL_SCANCODE_AC_BACK}) {
    PushKey(key);
    ASSERT_TRUE(Frame());
    EXPECT_TRUE(scene.Input().BackPressed());
    PushKey(key, KMOD_NONE, 1);  // held down: a repeat is no new press
    ASSERT_TRUE(Frame());
    EXPECT_FALSE(scene.Input().BackPressed());
  }
  PushKey(SDL_SCANCODE_A);
  ASSERT_TRUE(Frame());
  EXPECT_FALSE(scene.Input().BackPressed());
}

TEST_F(InputSdlBackendTest, TypingArrivesOnlyWhileTheGameAsksForIt) {
  using engine::TextEdit;
  // SDL_strlcpy cuts the text to the event's fixed buffer and always ends it with a zero.
  const auto pushText = [](const char* text) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    SDL_strlcpy(event.text.text, text, sizeof(event.text.text));
    SDL_PushEvent(&event);
  };
  // Text input has not been started yet, so both the letter and the backspace must be dropped
  // rather than kept for later.
  pushText("a");
  PushKey(SDL_SCANCODE_BACKSPACE);
  ASSERT_TRUE(Frame());
  EXPECT_TRUE(scene.Input().TextEdits().empty());

  scene.Platform().StartTextInput(false);
  pushText("Zo\xC3\xAB");
  PushKey(SDL_SCANCODE_BACKSPACE);
  PushKey(SDL_SCANCODE_BACKSPACE, KMOD_NONE, 1);  // held, it goes on erasing
  ASSERT_TRUE(Frame());
  // Each backspace gives its own Erase, the repeat included, whereas a held back key counts only
  // once.
  EXPECT_EQ(scene.Input().TextEdits(), (std::vector<TextEdit>{{TextEdit::Kind::Insert, "Zo\xC3\xAB"},
                                                              {TextEdit::Kind::Erase, ""},
                                                              {TextEdit::Kind::Erase, ""}}));
  EXPECT_FALSE(scene.Input().BackPressed());

  scene.Platform().StopTextInput();
  // After the stop, typing is dropped again just as it was before the start.
  pushText("b");
  ASSERT_TRUE(Frame());
  EXPECT_TRUE(scene.Input().TextEdits().empty());
}

TEST_F(InputSdlBackendTest, WindowFocusAndApplicationLifecycleReachTheComponents) {
  scene.CreateObject("watcher").AddComponent<Watcher>(journal);
  // Focus and pause calls go to started components, so one frame must pass before the first event.
  ASSERT_TRUE(Frame());

  PushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
  PushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
  ASSERT_TRUE(Frame());
  // Focus is back by the end of the frame, yet both changes are delivered: the backend passes on
  // each event, not just the final state.
  EXPECT_EQ(journal, (std::vector<std::string>{"blur", "focus"}));
  journal.clear();

  // SDL announces each way in two steps, will and did. Together they must give one blur and one
  // pause, and on the way back one resume and one focus in mirrored order.
  Push(SDL_APP_WILLENTERBACKGROUND);
  Push(SDL_APP_DIDENTERBACKGROUND);
  ASSERT_TRUE(Frame());
  EXPECT_TRUE(scene.Paused());
  Push(SDL_APP_WILLENTERFOREGROUND);
  Push(SDL_APP_DIDENTERFOREGROUND);
  ASSERT_TRUE(Frame());
  EXPECT_EQ(journal, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
  journal.clear();

  // Minimizing pauses the game without a focus call, since no focus event was pushed.
  PushWindow(SDL_WINDOWEVENT_MINIMIZED);
  ASSERT_TRUE(Frame());
  PushWindow(SDL_WINDOWEVENT_RESTORED);
  ASSERT_TRUE(Frame());
  EXPECT_EQ(journal, (std::vector<std::string>{"pause", "resume"}));
}

TEST_F(InputSdlBackendTest, ResizingTheWindowResizesTheScreenAndSaysSo) {
  int changes = 0;
  scene.Platform().ScreenChanged.Add([&] { ++changes; });
  // This goes through SDL itself instead of a pushed event, so the backend has to notice the real
  // window's new size. The listener must hear of it once, not once for each event SDL sends.
  SDL_SetWindowSize(backend.Window(), 640, 360);
  ASSERT_TRUE(Frame());
  EXPECT_EQ(scene.Platform().ScreenWidth(), 640);
  EXPECT_EQ(scene.Platform().ScreenHeight(), 360);
  EXPECT_EQ(changes, 1);
}

TEST_F(InputSdlBackendTest, F11AndAltEnterSwitchTheFullScreenAndBack) {
  PushKey(SDL_SCANCODE_F11);
  ASSERT_TRUE(Frame());
  EXPECT_TRUE(backend.Fullscreen());
  // The other shortcut undoes what F11 did, so both switch the same state. Afterwards the window
  // must have its old 400 by 300 back.
  PushKey(SDL_SCANCODE_RETURN, KMOD_LALT);
  ASSERT_TRUE(Frame());
  ASSERT_TRUE(Frame());
  EXPECT_FALSE(backend.Fullscreen());
  EXPECT_EQ(scene.Platform().ScreenWidth(), 400);
  EXPECT_EQ(scene.Platform().ScreenHeight(), 300);
  PushKey(SDL_SCANCODE_RETURN);  // Enter alone is no switch
  ASSERT_TRUE(Frame());
  EXPECT_FALSE(backend.Fullscreen());
}

TEST_F(InputSdlBackendTest, TheCloseButtonEndsTheLoop) {
  ASSERT_TRUE(Frame());
  Push(SDL_QUIT);
  // The quit event is read in BeginFrame, so this same frame already returns false and the scene
  // is not stepped.
  EXPECT_FALSE(Frame());
  EXPECT_TRUE(backend.CloseRequested());
}

TEST_F(InputSdlBackendTest, FramesArePacedAtTheTargetFrameRate) {
  // SetUp switched pacing off; 50 frames a second means 20 ms for each.
  scene.Platform().SetTargetFrameRate(50);
  // One frame before the clock starts sets the rhythm, so that the time spent opening the window
  // is not measured.
  ASSERT_TRUE(Frame());
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < 6; ++i) ASSERT_TRUE(Frame());
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // Frames keep a 20 ms rhythm: one that ran late is followed by a shorter
  // wait, so six frames take at least five steps of it (slower is the
  // machine's business).
  EXPECT_GE(seconds, 5 * 0.02 - 0.002);
  // The length of a frame must be positive and stay within a quarter of a second, however slow the
  // machine is.
  EXPECT_GT(backend.FrameSeconds(), 0.0);
  EXPECT_LE(backend.FrameSeconds(), 0.25);
}

// Not part of the fixture, because that one needs a window that opens. An unknown driver name
// makes Open fail on any machine.
TEST(InputSdlBackendNoDisplay, SaysSoInOneLineAndSuggestsHeadless) {
  const char* previous = std::getenv("SDL_VIDEODRIVER");
  // Copied at once, because the pointer from getenv may become invalid when setenv changes the
  // variable.
  const std::string saved = previous ? previous : "";
  // The last argument 1 overwrites the value here, unlike in SetUpTestSuite, where an existing one
  // wins.
  setenv("SDL_VIDEODRIVER", "no-such-display", 1);
  engine::Scene scene(1);
  engine::LogCapture log;
  {
    // The backend is destroyed at the end of this block, so its destructor also runs after a
    // failed Open and may not add a second error to the log.
    SdlBackend backend;
    EXPECT_FALSE(backend.Open(scene, {}));
  }
  // The environment is shared by the whole process: without this, later tests that open a window
  // would fail. A variable that was not set before is removed, not left empty.
  if (previous) {
    setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
  } else {
    unsetenv("SDL_VIDEODRIVER");
  }
  ASSERT_EQ(log.Count(engine::LogLevel::Error), 1u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "--headless"));
  // A failed Open must leave nothing behind in the scene.
  EXPECT_EQ(scene.Service<engine::Renderer>(), nullptr);
}

}  // namespace
