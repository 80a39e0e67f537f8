#pragma once

#include <cstdlib>

#include "engine/Log.h"

namespace fuzz {

// A broken invariant is a finding: abort, so that libFuzzer keeps the input.
inline void Require(bool condition) {
  if (!condition) std::abort();
}

// Bad input is logged on purpose; printing every line would only slow the run.
inline int QuietLog() {
  engine::Log::SetEchoToStderr(false);
  return 0;
}

}  // namespace fuzz
