#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Template.h"

namespace toolkit {
class Atlas;
}

namespace hickory {

// Templates of the library's ready-made components in the game's style, drawn
// from ComponentArt's atlas: the progress bar's star and segment, and the
// settings list's rows. Sizes are the toolkit's pixels; a settings list is
// scaled to its background's width, so its rows have one design width.
class ComponentTemplates {
 public:
  static constexpr int kRowWidth = 1000;
  static constexpr int kRowHeight = 130;
  static constexpr int kRadioRowHeight = 110;
  static constexpr int kLabelSize = 52;
  static constexpr const char* kStarSound = "Sounds/SoundsEffects/Act.DigitalClockok button";

  ComponentTemplates(std::shared_ptr<toolkit::Atlas> atlas, std::filesystem::path font)
      : _atlas(std::move(atlas)), _font(std::move(font)) {}

  // A star `size` pixels across that pops when reached.
  engine::Template ProgressStar(int size) const;
  // A segment `thickness` pixels thick; its length comes from the bar.
  engine::Template ProgressSegment(int thickness) const;

  engine::Template CheckboxRow() const;
  engine::Template SliderRow() const;
  engine::Template TitleRow() const;
  engine::Template RedirectRow() const;
  engine::Template ButtonRow() const;
  // A group of radio buttons; its buttons come from RadioButton().
  engine::Template RadioGroupRow() const;
  engine::Template RadioButton() const;

 private:
  std::shared_ptr<toolkit::Atlas> _atlas;
  std::filesystem::path _font;
};

}  // namespace hickory
