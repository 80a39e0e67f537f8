#pragma once

// Bytes the process holds in live heap blocks now: the allocator's own count,
// which under AddressSanitizer is the sanitizer's.

#include <malloc.h>

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#define HICKORY_LIVE_HEAP_FROM_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HICKORY_LIVE_HEAP_FROM_SANITIZER 1
#endif
#endif

#if defined(HICKORY_LIVE_HEAP_FROM_SANITIZER)
// From the sanitizer's runtime; gcc does not install its header everywhere.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace hickory::testing {

inline std::size_t LiveHeapBytes() {
#if defined(HICKORY_LIVE_HEAP_FROM_SANITIZER)
  return __sanitizer_get_current_allocated_bytes();
#else
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
#endif
}

}  // namespace hickory::testing
