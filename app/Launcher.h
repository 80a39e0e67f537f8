#pragma once

#include "app/CommandLine.h"

namespace hickory::app {

// Runs the game as the command line asks; answers the process exit code.
int Run(const CommandLine& options);

}  // namespace hickory::app
