/*
 * Opens fonts through SDL_ttf, measures lines of text and renders them to images. Opening by path
 * reads the file and passes its bytes to the other overload, which checks the request and creates
 * the font. The map refers to fonts weakly, so callers keep them alive, and a living font is
 * shared by requests with the same key and size.
 */
#include "engine/sdl/SdlTextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/Log.h"
#include "engine/sdl/SdlHandles.h"

namespace engine::sdl {

namespace {

// The largest size a label asks for is far below this; larger requests are
// mistakes that would make huge glyph bitmaps.
constexpr int kMaxPixelSize = 1024;

}  // namespace

// Created only after TTF_Init succeeds, so its TTF_Quit balances exactly one successful start.
struct SdlTextRenderer::Library {
  Library() = default;
  ~Library() { TTF_Quit(); }
};

namespace {

class SdlFont : public Font {
 public:
  SdlFont(std::string name, int pixelSize, std::vector<std::uint8_t> bytes, FontPtr font,
          std::shared_ptr<void> library)
      : Font(std::move(name), pixelSize),
        _bytes(std::move(bytes)),
        _font(std::move(font)),
        _library(std::move(library)) {}

  // Members are destroyed in reverse order, which would release _library ahead of _font, so the
  // font is closed here by hand.
  ~SdlFont() override { _font.reset(); }  // before the library can close

  int LineHeight() const override { return TTF_FontLineSkip(_font.get()); }
  int Ascent() const override { return TTF_FontAscent(_font.get()); }
  // SDL_ttf gives the descent as a negative offset from the baseline; negated, -5 becomes 5 and
  // can be added to the ascent.
  int Descent() const override { return -TTF_FontDescent(_font.get()); }

  Size Measure(std::string_view text) const override {
    if (text.empty()) return {};
    const std::string line(text);
    int width = 0, height = 0;
    if (TTF_SizeUTF8(_font.get(), line.c_str(), &width, &height) != 0) return {};
    return {width, Ascent() + Descent()};
  }

  Image Render(std::string_view text) const override {
    if (text.empty()) return {};
    const std::string line(text);
    const SurfacePtr rendered(TTF_RenderUTF8_Blended(_font.get(), line.c_str(), SDL_Color{255, 255, 255, 255}));
    if (!rendered) {
      Log::Error("Cannot draw text in " + Name() + ": " + TTF_GetError());
      return {};
    }
    const SurfacePtr rgba(SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return {};

    // The surface is the font's full height; the image is cut to Measure's
    // height so that both agree on the size of a line.
    const Size size = Measure(text);
    // If measuring fails, its height is 0 and one row is kept. The surface's own height caps the
    // copy, so no row past its end is read.
    Image image(rgba->w, std::min(rgba->h, std::max(size.height, 1)));
    if (image.Empty()) return {};
    for (int y = 0; y < image.Height(); ++y) {
      // The surface's pitch may include padding, so rows are copied one by one.
      std::memcpy(image.Row(y), static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                  static_cast<std::size_t>(image.Stride()));
    }
    return image;
  }

 private:
  std::vector<std::uint8_t> _bytes;  // SDL_ttf reads the face from them for the font's life
  FontPtr _font;
  std::shared_ptr<void> _library;
};

}  // namespace

SdlTextRenderer::SdlTextRenderer() {
  if (TTF_Init() != 0) {
    Log::Error(std::string("Cannot start the font library: ") + TTF_GetError());
    return;
  }
  _library = std::make_shared<Library>();
}

SdlTextRenderer::~SdlTextRenderer() = default;

// An expired entry gives null just like a missing one; it stays in the map until the same key and
// size are opened again.
std::shared_ptr<Font> SdlTextRenderer::Cached(const std::string& key, int pixelSize) const {
  const auto it = _fonts.find({key, pixelSize});
  return it == _fonts.end() ? nullptr : it->second.lock();
}

std::shared_ptr<Font> SdlTextRenderer::OpenFont(const std::filesystem::path& file, int pixelSize) {
  const std::string key = file.lexically_normal().string();
  if (auto font = Cached(key, pixelSize)) return font;
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Log::Error("Cannot open the font " + file.string() + ": the file cannot be read");
    return nullptr;
  }
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return OpenFont(bytes, pixelSize, key);
}

std::shared_ptr<Font> SdlTextRenderer::OpenFont(std::span<const std::uint8_t> bytes, int pixelSize,
                                                std::string_view name) {
  const std::string key(name);
  // Only name and size are compared, not the bytes, so a name must stand for one font's data while
  // that font is alive.
  if (auto font = Cached(key, pixelSize)) return font;
  if (!_library) {
    Log::Error("Cannot open the font " + key + ": the font library did not start");
    return nullptr;
  }
  if (pixelSize <= 0 || pixelSize > kMaxPixelSize) {
    Log::Error("Cannot open the font " + key + " at " + std::to_string(pixelSize) + " pixels: sizes run from 1 to " +
               std::to_string(kMaxPixelSize));
    return nullptr;
  }
  if (bytes.empty()) {
    Log::Error("Cannot open the font " + key + ": there are no bytes");
    return nullptr;
  }

  // The font goes on reading this buffer after it is opened. Moving the vector into SdlFont keeps
  // the same heap block, so SDL's pointer stays valid.
  std::vector<std::uint8_t> copy(bytes.begin(), bytes.end());
  SDL_RWops* source = SDL_RWFromConstMem(copy.data(), static_cast<int>(copy.size()));
  // The 1 makes SDL_ttf close the source, even when opening fails.
  FontPtr font(source ? TTF_OpenFontRW(source, 1, pixelSize) : nullptr);
  if (!font) {
    Log::Error("Cannot open the font " + key + ": " + TTF_GetError());
    return nullptr;
  }
  auto opened = std::make_shared<SdlFont>(key, pixelSize, std::move(copy), std::move(font), _library);
  _fonts[{key, pixelSize}] = opened;
  return opened;
}

}  // namespace engine::sdl
