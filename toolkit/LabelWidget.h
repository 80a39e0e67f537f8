#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Font.h"
#include "toolkit/Widget.h"

namespace toolkit {

// A line or a block of text in one font, tinted by the widget's colour. The
// text is rendered into a texture once and kept until the text, the font, its
// size or the wrapping width changes; colour and opacity changes are free.
// Fonts come from the scene's TextRenderer, by file and pixel size.
class LabelWidget : public Widget {
 public:
  enum class Overflow {
    ResizeFreely,   // the widget takes the size of the text; lines break only at '\n'
    ResizeHeight,   // words wrap at the widget's width; the height follows the text
    ClampContent,   // words wrap at the widget's width; lines below its height are cut
  };
  enum class Alignment { Left, Center, Right };

  const std::string& Text() const { return _text; }
  void SetText(std::string text);

  const std::filesystem::path& FontFile() const { return _fontFile; }
  void SetFontFile(std::filesystem::path file);
  int FontSize() const { return _fontSize; }
  void SetFontSize(int pixels);

  Overflow OverflowMode() const { return _overflow; }
  void SetOverflowMode(Overflow overflow);
  Alignment TextAlignment() const { return _alignment; }
  void SetTextAlignment(Alignment alignment);

  // The lines as laid out for the current text, font and width.
  const std::vector<std::string>& Lines();
  // Size of the laid-out text in pixels.
  engine::Vector2 PrintedSize();

  // The text's own size.
  void MakePixelPerfect() override;

 protected:
  void Fill(WidgetGeometry& geometry) override;

 private:
  const engine::Font* OpenedFont();
  // Lays the text out again if anything it depends on changed.
  void Layout();
  void Changed();

  std::string _text;
  std::filesystem::path _fontFile;
  int _fontSize = 32;
  Overflow _overflow = Overflow::ResizeFreely;
  Alignment _alignment = Alignment::Center;

  std::shared_ptr<engine::Font> _font;
  bool _fontFailed = false;
  bool _layoutValid = false;
  int _layoutWidth = -1;
  int _layoutHeight = -1;
  std::vector<std::string> _lines;
  engine::Vector2 _printedSize;

  std::shared_ptr<engine::Texture> _texture;
  std::string _renderedKey;
};

}  // namespace toolkit
