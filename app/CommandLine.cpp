/*
 * Turns the argument list into a filled options struct or a single error message. The parser walks
 * the words once from left to right; an option that needs a value takes the following word, and
 * small helpers convert numbers, sizes and renderer names. The first bad option ends the walk, and
 * the options gathered so far are dropped. When an option is repeated, the last one counts. Names
 * of demos and pages are only checked for being non-empty here.
 */
#include "app/CommandLine.h"

#include <charconv>

#include "engine/SystemLanguages.h"

namespace hickory::app {

namespace {

// Succeeds only when the whole text is a decimal number that fits 64 bits. from_chars takes no
// sign or leading space for an unsigned target, so "-1" and " 5" fail, and "12x" fails because ptr
// stops before end. In that last case out already holds 12, so callers must not use it after a
// false return.
bool ParseNumber(const std::string& text, std::uint64_t& out) {
  const char* end = text.data() + text.size();
  const auto [ptr, error] = std::from_chars(text.data(), end, out);
  return error == std::errc() && ptr == end && !text.empty();
}

// For "1280x720" the split is at index 4, giving "1280" and "720". A missing half becomes an empty
// string and a second x stays in the height text, so ParseNumber turns both down. width and height
// are written only after both halves pass.
bool ParseSize(const std::string& text, int& width, int& height) {
  const auto x = text.find_first_of("xX");
  if (x == std::string::npos) return false;
  std::uint64_t w = 0;
  std::uint64_t h = 0;
  if (!ParseNumber(text.substr(0, x), w) || !ParseNumber(text.substr(x + 1), h)) return false;
  constexpr std::uint64_t kMax = 16384;
  // The upper bound also keeps the casts to int below from losing digits.
  if (w == 0 || h == 0 || w > kMax || h > kMax) return false;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

// Matches the lower-case names exactly; on anything else choice keeps its value.
bool ParseRenderer(const std::string& text, engine::RendererChoice& choice) {
  if (text == "auto") choice = engine::RendererChoice::Automatic;
  else if (text == "gpu") choice = engine::RendererChoice::Gpu;
  else if (text == "software") choice = engine::RendererChoice::Software;
  else return false;
  return true;
}

}  // namespace

std::string Usage() {
  return "Usage: hickory [options]\n"
         "\n"
         "  --help              show this help and exit\n"
         "  --windowed          play in a window (the default)\n"
         "  --fullscreen        play full screen (F11 or Alt+Enter switches)\n"
         "  --size WxH          window or screen size in pixels (default 1280x720)\n"
         "  --data-dir DIR      where progress is kept (default: the user data folder)\n"
         "  --assets DIR        where the game's resources are (default: found automatically)\n"
         "  --headless          run without a window or sound device\n"
         "  --frames N          run N frames of 1/60 s, then exit\n"
         "  --screenshot FILE   save the last frame as a PNG\n"
         "  --seed N            seed the shared random generator\n"
         "  --page NAME         start on the page NAME\n"
         "  --no-splash         skip the splash screen\n"
         "  --renderer KIND     draw with: auto (the GPU where there is a real one,\n"
         "                      else the software renderer), gpu, software\n"
         "  --verbose           log debug lines too (each clip as it plays)\n"
         "  --demo NAME         open a demo scene (clock, pages, popups, progress, settings, store, strip)\n"
         "  --language NAME     play as if the device spoke NAME (English, German, ...)\n"
         "  --say H:MM --kind K speak a composed question and exit\n";
}

ParseResult ParseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine options;
  auto fail = [](std::string message) { return ParseResult{std::nullopt, std::move(message)}; };

  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& arg = arguments[i];
    // Moves i onto the value it takes, so the loop's own increment then skips past it. When the
    // option is the last argument there is no value, and out stays untouched.
    auto value = [&](std::string& out) {
      if (i + 1 >= arguments.size()) return false;
      out = arguments[++i];
      return true;
    };
    std::string text;

    if (arg == "--help" || arg == "-h") {
      // Parsing goes on after --help, so a bad option later in the line still yields an error.
      options.help = true;
    } else if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--fullscreen") {
      options.fullscreen = true;
      // Both flags are set together so that they are never both true and the later option wins.
      options.windowed = false;
    } else if (arg == "--windowed") {
      options.windowed = true;
      options.fullscreen = false;
    } else if (arg == "--no-splash") {
      options.noSplash = true;
    } else if (arg == "--verbose") {
      options.verbose = true;
    } else if (arg == "--renderer") {
      if (!value(text) || !ParseRenderer(text, options.renderer)) {
        return fail("--renderer needs auto, gpu or software");
      }
    } else if (arg == "--size") {
      if (!value(text) || !ParseSize(text, options.width, options.height)) {
        return fail("--size needs WIDTHxHEIGHT in pixels, such as 1280x720");
      }
      options.sizeGiven = true;
    } else if (arg == "--frames") {
      std::uint64_t n = 0;
      if (!value(text) || !ParseNumber(text, n)) return fail("--frames needs a whole number of frames");
      options.frames = n;
    } else if (arg == "--seed") {
      std::uint64_t n = 0;
      if (!value(text) || !ParseNumber(text, n)) return fail("--seed needs a whole number");
      options.seed = n;
    } else if (arg == "--data-dir") {
      if (!value(text) || text.empty()) return fail("--data-dir needs a folder");
      options.dataDir = text;
    } else if (arg == "--assets") {
      if (!value(text) || text.empty()) return fail("--assets needs a folder");
      options.assetsDir = text;
    } else if (arg == "--screenshot") {
      if (!value(text) || text.empty()) return fail("--screenshot needs a file name");
      options.screenshot = text;
    } else if (arg == "--demo") {
      if (!value(options.demo) || options.demo.empty()) {
        return fail("--demo needs a name (clock, pages, popups, progress, settings, store, strip)");
      }
    } else if (arg == "--language") {
      if (!value(text) || !engine::IsSystemLanguage(text)) return fail("--language needs a language such as English or German");
      options.language = text;
    } else if (arg == "--page") {
      if (!value(options.page) || options.page.empty()) return fail("--page needs a page name");
    } else if (arg == "--say") {
      if (!value(options.say) || options.say.empty()) return fail("--say needs a time such as 12:30");
    } else if (arg == "--kind") {
      std::uint64_t n = 0;
      if (!value(text) || !ParseNumber(text, n) || n < 1 || n > 4) return fail("--kind needs 1, 2, 3 or 4");
      options.sayKind = static_cast<int>(n);
    } else {
      return fail("unknown option '" + arg + "' (try --help)");
    }
  }
  return {options, {}};
}

}  // namespace hickory::app
