/*
 * Passes the arguments after the program name to the parser and exits with Run's code, or 2 when
 * parsing fails.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Launcher.h"

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  const hickory::app::ParseResult parsed = hickory::app::ParseCommandLine(arguments);
  if (!parsed.options) {
    std::fprintf(stderr, "hickory: %s\n", parsed.error.c_str());
    return 2;
  }
  return hickory::app::Run(*parsed.options);
}
