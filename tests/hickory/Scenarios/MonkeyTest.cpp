#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <random>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "TovrinLib/Core/Application/EntryPointBase.h"
#include "TovrinLib/Core/Pages/NavigationControl.h"
#include "TovrinLib/Core/Pages/NavigationControllerBase.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/headless/HeadlessBackend.h"
#include "tests/support/GameHarness.h"
#include "tests/support/LiveHeap.h"
#include "tests/support/TempFolder.h"

// Random play over every page: taps, drags, holds, two fingers, back presses
// and window resizes, with a fixed seed and a fixed number of frames. It
// fails on a page that stops answering while input keeps coming, on an
// exception that escapes the game's code, and on memory that keeps growing
// from one round of the pages to the next; the sanitizers catch the rest.
//
// HICKORY_MONKEY_WALL_SECONDS=N plays rounds until N seconds of wall time have
// passed (scripts/monkey), and HICKORY_MONKEY_SEED=N picks another seed.

namespace {

using hickory::testing::GameHarness;
using hickory::testing::HarnessOptions;

constexpr std::uint64_t kDefaultSeed = 20261225;
constexpr int kRounds = 2;
// Shared by the pages, so that a game with more rooms is not a slower test.
constexpr int kFramesPerRound = 2400;

// A page answers when what it shows changes or another page comes; a screen
// frozen this long under a stream of input has stopped answering.
constexpr double kStallSeconds = 30.0;
constexpr double kScreenCheckSeconds = 5.0;
constexpr int kHeapSampleFrames = 60;

// Later rounds may peak higher (two pages held during a slide, a room
// reached from another), not at a share of the first round's peak again.
constexpr double kHeapGrowthFactor = 1.5;
constexpr std::size_t kHeapGrowthSlack = 32u << 20;
// With the game gone, what is left must not grow from round to round: that
// is what a run loses for good.
constexpr std::size_t kLeftOverSlack = 8u << 20;

struct ScreenSize {
  int width;
  int height;
};

// Phones and tablets both ways round, and desktop windows.
constexpr ScreenSize kSizes[] = {{1280, 720}, {1024, 768}, {800, 600}, {1920, 1080},
                                 {720, 1280}, {2048, 1536}, {640, 360}, {1536, 2048}};

std::string ShownPage() {
  tovrin::NavigationControllerBase* navigation = tovrin::EntryPointBase::NavigationController;
  tovrin::NavigationControl* page = navigation ? navigation->ActivPage() : nullptr;
  return page ? page->Object().Name() : "";
}

std::uint64_t Fingerprint(const engine::Image& image) {
  std::uint64_t hash = 1469598103934665603ull;
  const auto& pixels = image.Pixels();
  for (std::size_t i = 0; i < pixels.size(); i += 4 * 61) hash = (hash ^ pixels[i]) * 1099511628211ull;
  return hash;
}

std::optional<std::uint64_t> EnvironmentNumber(const char* name) {
  const char* text = std::getenv(name);
  if (text == nullptr || *text == '\0') return std::nullopt;
  return std::strtoull(text, nullptr, 10);
}

struct Figures {
  std::uint64_t frames = 0;
  std::uint64_t actions = 0;
  int restarts = 0;
  int stalls = 0;
  int escapedErrors = 0;
  std::size_t firstRoundPeakHeap = 0;
  std::size_t laterPeakHeap = 0;
  std::size_t finalHeap = 0;
  std::size_t firstLeftOver = 0;
  std::size_t largestLeftOver = 0;
  std::set<std::string> pagesSeen;
};

class Monkey {
 public:
  Monkey(std::uint64_t seed, const std::filesystem::path& dataDir) : _random(seed), _dataDir(dataDir) {}

  // The names of the game's pages, from a game started for the purpose.
  static std::vector<std::string> PageNames(const std::filesystem::path& dataDir) {
    HarnessOptions options;
    options.dataDir = dataDir;
    GameHarness game(options);
    game.Frame();
    std::vector<std::string> names;
    engine::SceneObject* application = game.Scene().Find("Application");
    if (!application) return names;
    for (tovrin::NavigationControl* page : application->GetComponentsInChildren<tovrin::NavigationControl>(true)) {
      names.push_back(page->Object().Name());
    }
    return names;
  }

  // Starts the game on the page and plays the frames; a game that quits (the
  // back key on the first page) is started again, as a child would.
  void Play(const std::string& page, int frames, int round) {
    Start(page);
    const std::uint64_t until = _figures.frames + static_cast<std::uint64_t>(frames);
    while (_figures.frames < until) {
      if (_game->Scene().Platform().QuitRequested()) {
        ++_figures.restarts;
        Start("");
      }
      Act();
      Watch(round);
    }
    CountEscapedErrors();
    _game.reset();
    _leftOver = hickory::testing::LiveHeapBytes();
  }

  // Live heap after the last game of the round went.
  std::size_t LeftOver() const { return _leftOver; }

  Figures& Result() { return _figures; }

 private:
  void Start(const std::string& page) {
    if (_game) CountEscapedErrors();
    _game.reset();
    HarnessOptions options;
    options.page = page;
    options.dataDir = _dataDir;
    options.seed = _random();
    const ScreenSize size = kSizes[Pick(std::size(kSizes))];
    options.width = size.width;
    options.height = size.height;
    _game = std::make_unique<GameHarness>(options);
    _lastAnswer = _game->Now();
    _nextScreenCheck = _game->Now();
    _lastPage.clear();
    _lastScreen = 0;
  }

  std::size_t Pick(std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(_random); }
  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(_random); }

  engine::Vector2 AnyPoint() {
    const engine::Platform& platform = _game->Scene().Platform();
    return {static_cast<float>(Between(0, platform.ScreenWidth() - 1)),
            static_cast<float>(Between(0, platform.ScreenHeight() - 1))};
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      _game->Frame();
      ++_figures.frames;
      if (_figures.frames % kHeapSampleFrames == 0) _heapSamples.push_back(hickory::testing::LiveHeapBytes());
    }
  }

  void Act() {
    ++_figures.actions;
    const int roll = Between(0, 99);
    if (roll < 40) {
      const engine::Vector2 at = AnyPoint();
      _game->TouchDown(at);
      Frames(Between(1, 6));
      _game->TouchUp(at);
      Frames(Between(1, 20));
    } else if (roll < 65) {
      const engine::Vector2 from = AnyPoint();
      const engine::Vector2 to = AnyPoint();
      const int steps = Between(3, 24);
      _game->TouchDown(from);
      Frames(1);
      for (int i = 1; i <= steps; ++i) {
        _game->TouchMove(engine::Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
        Frames(1);
      }
      _game->TouchUp(to);
      Frames(Between(1, 20));
    } else if (roll < 71) {
      // Long enough for a hold-to-unlock button.
      const engine::Vector2 at = AnyPoint();
      _game->TouchDown(at);
      Frames(Between(30, 200));
      _game->TouchUp(at);
      Frames(2);
    } else if (roll < 76) {
      const engine::Vector2 first = AnyPoint();
      const engine::Vector2 second = AnyPoint();
      _game->TouchDown(first, 0);
      _game->TouchDown(second, 1);
      Frames(Between(1, 10));
      _game->TouchMove(AnyPoint(), 1);
      Frames(2);
      _game->TouchUp(second, 1);
      _game->TouchUp(first, 0);
      Frames(2);
    } else if (roll < 81) {
      _game->Backend().PressBack();
      Frames(Between(1, 40));
    } else if (roll < 84) {
      const ScreenSize size = kSizes[Pick(std::size(kSizes))];
      _game->Backend().Resize(size.width, size.height);
      Frames(Between(1, 30));
    } else {
      Frames(Between(10, 60));
    }
  }

  void Watch(int round) {
    const std::string page = ShownPage();
    if (!page.empty()) _figures.pagesSeen.insert(page);
    if (page != _lastPage) {
      _lastPage = page;
      _lastAnswer = _game->Now();
    }
    if (_game->Now() >= _nextScreenCheck) {
      _nextScreenCheck = _game->Now() + kScreenCheckSeconds;
      const std::uint64_t screen = Fingerprint(_game->Screenshot());
      if (screen != _lastScreen) _lastAnswer = _game->Now();
      _lastScreen = screen;
    }
    if (_game->Now() - _lastAnswer > kStallSeconds) {
      ++_figures.stalls;
      ADD_FAILURE() << "the page '" << page << "' stopped answering for " << kStallSeconds
                    << " s of input (round " << round << ", frame " << _figures.frames << ")";
      _lastAnswer = _game->Now();
    }
  }

  // An exception that escaped a callback is a fault of the game, whatever
  // the input was.
  void CountEscapedErrors() {
    for (const engine::LogLine& line : _game->Log().Lines()) {
      if (line.level != engine::LogLevel::Error || line.text.find(" failed in ") == std::string::npos) continue;
      ++_figures.escapedErrors;
      ADD_FAILURE() << line.text;
    }
  }

 public:
  // The peak of the heap samples taken since the last call.
  std::size_t TakePeakHeap() {
    const std::size_t peak = _heapSamples.empty() ? 0 : *std::max_element(_heapSamples.begin(), _heapSamples.end());
    if (!_heapSamples.empty()) _figures.finalHeap = _heapSamples.back();
    _heapSamples.clear();
    return peak;
  }

 private:
  std::mt19937_64 _random;
  std::filesystem::path _dataDir;
  std::unique_ptr<GameHarness> _game;
  Figures _figures;
  std::vector<std::size_t> _heapSamples;
  std::size_t _leftOver = 0;
  std::string _lastPage;
  std::uint64_t _lastScreen = 0;
  double _lastAnswer = 0.0;
  double _nextScreenCheck = 0.0;
};

// A field of /proc/self/status in MB: "VmRSS" now, "VmHWM" at the peak.
double StatusMegabytes(std::string_view field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.starts_with(field) && line.size() > field.size() && line[field.size()] == ':') {
      return std::stod(line.substr(field.size() + 1)) / 1024.0;
    }
  }
  return 0.0;
}

double Megabytes(std::size_t bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }

TEST(Monkey, RandomPlayOverEveryPageKeepsAnsweringWithinBoundedMemory) {
  const std::uint64_t seed = EnvironmentNumber("HICKORY_MONKEY_SEED").value_or(kDefaultSeed);
  const std::optional<std::uint64_t> wallSeconds = EnvironmentNumber("HICKORY_MONKEY_WALL_SECONDS");
  hickory::testing::TempFolder dataDir("hickory-monkey");
  engine::Log::SetEchoToStderr(false);

  const std::vector<std::string> pages = Monkey::PageNames(dataDir.Path());
  ASSERT_GE(pages.size(), 2u);

  Monkey monkey(seed, dataDir.Path());
  const auto started = std::chrono::steady_clock::now();
  const auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(); };
  int round = 0;
  for (;; ++round) {
    if (wallSeconds ? elapsed() >= static_cast<double>(*wallSeconds) : round >= kRounds) break;
    const int framesPerPage = kFramesPerRound / static_cast<int>(pages.size());
    for (const std::string& page : pages) monkey.Play(page, framesPerPage, round);

    const std::size_t peak = monkey.TakePeakHeap();
    Figures& figures = monkey.Result();
    if (round == 0) {
      figures.firstRoundPeakHeap = peak;
      figures.firstLeftOver = monkey.LeftOver();
    } else {
      figures.largestLeftOver = std::max(figures.largestLeftOver, monkey.LeftOver());
      EXPECT_LE(monkey.LeftOver(), figures.firstLeftOver + kLeftOverSlack)
          << "round " << round << " left " << Megabytes(monkey.LeftOver()) << " MB behind, the first "
          << Megabytes(figures.firstLeftOver) << " MB";
      figures.laterPeakHeap = std::max(figures.laterPeakHeap, peak);
      EXPECT_LE(static_cast<double>(peak),
                static_cast<double>(figures.firstRoundPeakHeap) * kHeapGrowthFactor + kHeapGrowthSlack)
          << "round " << round << " held " << Megabytes(peak) << " MB at its peak, the first "
          << Megabytes(figures.firstRoundPeakHeap) << " MB";
    }
    if (wallSeconds) {
      std::printf("monkey: %.0f s, round %d, %llu frames, peak heap %.1f MB\n", elapsed(), round,
                  static_cast<unsigned long long>(figures.frames), Megabytes(peak));
      std::fflush(stdout);
    }
  }
  engine::Log::SetEchoToStderr(true);

  const Figures& figures = monkey.Result();
  for (const std::string& page : pages) EXPECT_TRUE(figures.pagesSeen.count(page)) << page << " was never shown";
  std::printf(
      "monkey: seed %llu, %d rounds, %llu frames (%.0f s of play) in %.0f s, %llu actions, %d restarts, "
      "%d stalls, %d escaped errors, heap peak %.1f MB in the first round and %.1f MB later, %.1f MB at the end, "
      "%.1f MB left after the first round's games and at most %.1f MB after later ones, "
      "resident peak %.0f MB, %.0f MB at the end\n",
      static_cast<unsigned long long>(seed), round, static_cast<unsigned long long>(figures.frames),
      static_cast<double>(figures.frames) / 60.0, elapsed(), static_cast<unsigned long long>(figures.actions),
      figures.restarts, figures.stalls, figures.escapedErrors, Megabytes(figures.firstRoundPeakHeap),
      Megabytes(figures.laterPeakHeap), Megabytes(figures.finalHeap), Megabytes(figures.firstLeftOver),
      Megabytes(figures.largestLeftOver), StatusMegabytes("VmHWM"),
      StatusMegabytes("VmRSS"));
}

}  // namespace
