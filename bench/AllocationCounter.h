#pragma once

// Counts every heap allocation of the program, so a benchmark can say how
// many a frame makes. It replaces the global operator new and delete:
// include it in exactly one source file of a benchmark binary.

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace bench {

inline std::atomic<std::uint64_t> allocationCount{0};

inline std::uint64_t AllocationCount() { return allocationCount.load(std::memory_order_relaxed); }

inline void* CountedAllocate(std::size_t size) {
  allocationCount.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size == 0 ? 1 : size);
}

inline void* CountedAllocateAligned(std::size_t size, std::align_val_t alignment) {
  allocationCount.fetch_add(1, std::memory_order_relaxed);
  const auto align = static_cast<std::size_t>(alignment);
  // aligned_alloc wants a size that is a multiple of the alignment.
  const std::size_t rounded = (size + align - 1) / align * align;
  return std::aligned_alloc(align, rounded == 0 ? align : rounded);
}

// Out of line: where GCC sees free() right next to the replaced new, it
// takes the pair for a mismatch.
[[gnu::noinline]] inline void ReleaseBlock(void* memory) { std::free(memory); }

}  // namespace bench

void* operator new(std::size_t size) {
  if (void* memory = bench::CountedAllocate(size)) return memory;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return bench::CountedAllocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return bench::CountedAllocate(size); }
void* operator new(std::size_t size, std::align_val_t alignment) {
  if (void* memory = bench::CountedAllocateAligned(size, alignment)) return memory;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t alignment) { return operator new(size, alignment); }

void operator delete(void* memory) noexcept { bench::ReleaseBlock(memory); }
void operator delete[](void* memory) noexcept { bench::ReleaseBlock(memory); }
void operator delete(void* memory, std::size_t) noexcept { bench::ReleaseBlock(memory); }
void operator delete[](void* memory, std::size_t) noexcept { bench::ReleaseBlock(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { bench::ReleaseBlock(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { bench::ReleaseBlock(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { bench::ReleaseBlock(memory); }
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept { bench::ReleaseBlock(memory); }
