#pragma once

// The kernel's count of this process's resident memory, for benchmarks that
// measure more than one thing in a process: the peak can be reset to what is
// resident now, so that each round reads its own peak.

#include <malloc.h>

#include <fstream>
#include <string>
#include <string_view>

namespace hickory::bench {

// A field of /proc/self/status in kB: "VmRSS" now, "VmHWM" at the peak.
inline long StatusKilobytes(std::string_view field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.starts_with(field) && line.size() > field.size() && line[field.size()] == ':') {
      return std::stol(line.substr(field.size() + 1));
    }
  }
  return 0;
}

// What earlier rounds freed goes back to the system first, so that it is
// neither counted nor hides this round's growth.
inline void ResetPeakResident() {
  malloc_trim(0);
  std::ofstream("/proc/self/clear_refs") << "5";
}

}  // namespace hickory::bench
