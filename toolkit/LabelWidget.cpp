/*
 * Breaks a text into lines, prints them into one texture and draws that as a single quad. The
 * setters store a value and leave the work until Lines, PrintedSize or Fill calls Layout, which
 * opens the font, breaks the text and may resize the widget. Fill then keeps its texture as long
 * as a key made from the font, the alignment and the laid-out lines stays the same.
 */
#include "toolkit/LabelWidget.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <sstream>

#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/TextRenderer.h"

namespace toolkit {

namespace {

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  std::istringstream in(text);
  while (std::getline(in, line)) lines.push_back(line);
  // getline reports no empty line after a final '\n', so it is added here: "a\n" gives "a" and "",
  // while an empty text gives no lines.
  if (!text.empty() && text.back() == '\n') lines.emplace_back();
  return lines;
}

// Breaks at spaces so that each line fits `width`; a word wider than the
// width stands on a line of its own.
std::vector<std::string> Wrap(const engine::Font& font, const std::string& text, int width) {
  std::vector<std::string> lines;
  for (const std::string& paragraph : SplitLines(text)) {
    std::istringstream words(paragraph);
    std::string word;
    std::string line;
    bool any = false;
    while (words >> word) {
      any = true;
      const std::string candidate = line.empty() ? word : line + " " + word;
      // The first word is taken unmeasured, so an overlong one leaves no empty line before it. At
      // width 100, a line of 70 that would reach 110 with the next word is closed first.
      if (line.empty() || font.Measure(candidate).width <= width) {
        line = candidate;
      } else {
        lines.push_back(line);
        line = word;
      }
    }
    lines.push_back(any ? line : std::string());
  }
  return lines;
}

}  // namespace

void LabelWidget::Changed() {
  _layoutValid = false;
  MarkAsChanged();
}

void LabelWidget::SetText(std::string text) {
  if (text == _text) return;
  _text = std::move(text);
  Changed();
}

void LabelWidget::SetFontFile(std::filesystem::path file) {
  if (file == _fontFile) return;
  _fontFile = std::move(file);
  // An opened font belongs to one file and size. Clearing the failure as well lets the new file be
  // tried.
  _font.reset();
  _fontFailed = false;
  Changed();
}

void LabelWidget::SetFontSize(int pixels) {
  pixels = std::max(1, pixels);
  if (pixels == _fontSize) return;
  _fontSize = pixels;
  _font.reset();
  _fontFailed = false;
  Changed();
}

void LabelWidget::SetOverflowMode(Overflow overflow) {
  if (overflow == _overflow) return;
  _overflow = overflow;
  Changed();
}

void LabelWidget::SetTextAlignment(Alignment alignment) {
  if (alignment == _alignment) return;
  _alignment = alignment;
  // Alignment moves no line break, so the layout stays valid; Fill notices the change through its
  // key.
  MarkAsChanged();
}

const engine::Font* LabelWidget::OpenedFont() {
  if (_font) return _font.get();
  if (_fontFailed || _fontFile.empty()) return nullptr;
  engine::TextRenderer* text = Scene().Service<engine::TextRenderer>();
  if (!text) return nullptr;
  _font = text->OpenFont(_fontFile, _fontSize);
  if (!_font) {
    // Remembered so that a bad file is logged once and not opened again on each call. A missing
    // TextRenderer is not remembered, so that case is retried.
    _fontFailed = true;
    engine::Log::Error(Describe() + ": cannot open the font " + _fontFile.string());
  }
  return _font.get();
}

void LabelWidget::Layout() {
  const bool wraps = _overflow != Overflow::ResizeFreely;
  // The width matters only when wrapping, the height only when lines are cut; ResizeHeight sets
  // the height itself and so must not compare it.
  if (_layoutValid && (!wraps || _layoutWidth == Width()) &&
      (_overflow != Overflow::ClampContent || _layoutHeight == Height())) {
    return;
  }
  _lines.clear();
  _printedSize = {};
  const engine::Font* font = OpenedFont();
  if (!font) return;

  // Set only once there is a font, so a label without one tries again at the next call.
  _layoutValid = true;
  _layoutWidth = Width();
  _layoutHeight = Height();
  _lines = wraps ? Wrap(*font, _text, Width()) : SplitLines(_text);
  const int lineHeight = std::max(1, font->LineHeight());
  if (_overflow == Overflow::ClampContent) {
    // At least one line stays: with lines of 20, a height of 50 keeps 2 and a height of 10 keeps
    // 1.
    const auto fitting = static_cast<std::size_t>(std::max(1, Height() / lineHeight));
    if (_lines.size() > fitting) _lines.resize(fitting);
  }

  int widest = 0;
  for (const std::string& line : _lines) widest = std::max(widest, font->Measure(line).width);
  // The last line counts by its ascent and descent, not a full step: 3 lines of 20 with ascent 15
  // and descent 4 give 40 + 19 = 59.
  const int height = _lines.empty() ? 0
                                    : lineHeight * static_cast<int>(_lines.size() - 1) + font->Ascent() +
                                          font->Descent();
  _printedSize = {static_cast<float>(widest), static_cast<float>(height)};

  if (_overflow == Overflow::ResizeFreely) SetDimensions(widest, height);
  if (_overflow == Overflow::ResizeHeight) SetHeight(height);
}

const std::vector<std::string>& LabelWidget::Lines() {
  Layout();
  return _lines;
}

engine::Vector2 LabelWidget::PrintedSize() {
  Layout();
  return _printedSize;
}

void LabelWidget::MakePixelPerfect() {
  const engine::Vector2 size = PrintedSize();
  SetDimensions(static_cast<int>(size.x), static_cast<int>(size.y));
}

void LabelWidget::Fill(WidgetGeometry& geometry) {
  Layout();
  const engine::Font* font = OpenedFont();
  if (!font || _printedSize.x <= 0.0f || _printedSize.y <= 0.0f) return;

  std::string key = _fontFile.string() + '#' + std::to_string(_fontSize) + '#' +
                    std::to_string(static_cast<int>(_alignment));
  // Only lines that survived the layout enter the key, so a change in text that was cut off does
  // not cost a new texture.
  for (const std::string& line : _lines) key += '\n' + line;

  if (!_texture || key != _renderedKey) {
    engine::Renderer* renderer = Scene().Service<engine::Renderer>();
    if (!renderer) return;
    const int width = static_cast<int>(_printedSize.x);
    engine::Image block(width, static_cast<int>(_printedSize.y));
    const int lineHeight = std::max(1, font->LineHeight());
    for (std::size_t i = 0; i < _lines.size(); ++i) {
      const engine::Image line = font->Render(_lines[i]);
      if (line.Empty()) continue;
      const int x = _alignment == Alignment::Left     ? 0
                    : _alignment == Alignment::Right ? width - line.Width()
                                                     : (width - line.Width()) / 2;
      const int top = lineHeight * static_cast<int>(i);
      // Stops at the block's bottom edge, since a rendered line may be taller than the room left
      // below its top.
      for (int row = 0; row < line.Height() && top + row < block.Height(); ++row) {
        const int columns = std::min(line.Width(), width - x);
        if (columns <= 0) break;
        std::memcpy(block.Row(top + row) + static_cast<std::size_t>(x) * engine::Image::kChannels, line.Row(row),
                    static_cast<std::size_t>(columns) * engine::Image::kChannels);
      }
    }
    _texture = renderer->CreateTexture(block, "label");
    _renderedKey = std::move(key);
  }
  geometry.SetTexture(_texture);

  // The text block sits in the widget's rectangle by its alignment, centred vertically.
  const engine::Vector2 min = RectMin();
  const engine::Vector2 size = LocalSize();
  float x = _alignment == Alignment::Left     ? min.x
                  : _alignment == Alignment::Right ? min.x + size.x - _printedSize.x
                                                   : min.x + (size.x - _printedSize.x) * 0.5f;
  float y = min.y + (size.y - _printedSize.y) * 0.5f;
  // Whole pixels keep the glyphs sharp.
  x = std::floor(x);
  y = std::floor(y);
  // Row 0 of the block holds the top line while y grows upwards, so v runs from 1 at the bottom to
  // 0 at the top.
  geometry.AddQuad({x, y}, {x + _printedSize.x, y + _printedSize.y}, {0.0f, 1.0f}, {1.0f, 0.0f});
}

}  // namespace toolkit
