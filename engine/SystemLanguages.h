#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace engine {

// The names by which the platform reports the device's language
// (Platform::SystemLanguage), compared exactly.
inline constexpr std::array<std::string_view, 15> kSystemLanguages{
    "English", "Russian", "Ukrainian", "German", "French",  "Spanish", "Italian", "Portuguese",
    "Polish",  "Dutch",   "Turkish",   "Japanese", "Korean", "Chinese", "Czech",
};

inline bool IsSystemLanguage(std::string_view name) {
  return std::find(kSystemLanguages.begin(), kSystemLanguages.end(), name) != kSystemLanguages.end();
}

}  // namespace engine
