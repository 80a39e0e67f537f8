/*
 * Carries the parsed launch options from the command-line parser to the code that opens a session,
 * with defaults that hold when an option is absent.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/Backend.h"

namespace hickory::app {

struct CommandLine {
  bool help = false;
  bool headless = false;
  bool fullscreen = false;
  bool windowed = false;
  int width = 1280;
  int height = 720;
  bool sizeGiven = false;
  std::optional<std::uint64_t> frames;
  // Unset makes the session draw a seed from entropy, while an explicit 0 is used as given.
  std::optional<std::uint64_t> seed;
  std::filesystem::path dataDir;
  std::filesystem::path assetsDir;
  std::filesystem::path screenshot;
  std::string demo;
  // Empty: the device's language.
  std::string language;
  std::string page;
  bool noSplash = false;
  engine::RendererChoice renderer = engine::RendererChoice::Automatic;
  bool verbose = false;
  std::string say;
  // 0 means no kind was given; the parser accepts 1 to 4.
  int sayKind = 0;
};

struct ParseResult {
  std::optional<CommandLine> options;
  std::string error;  // set when options is empty
};

ParseResult ParseCommandLine(const std::vector<std::string>& arguments);

std::string Usage();

}  // namespace hickory::app
