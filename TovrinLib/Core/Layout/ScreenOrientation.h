#pragma once

#include <cstdint>
#include <string_view>

namespace tovrin {

// Which way the screen stands: wider than high is landscape.
enum class ScreenOrientation : std::int32_t {
  Portrait = 0,
  Landscape = 1,
};

constexpr std::string_view ScreenOrientationName(ScreenOrientation orientation) {
  return orientation == ScreenOrientation::Landscape ? "Landscape" : "Portrait";
}

}  // namespace tovrin
