#pragma once

#include <filesystem>
#include <memory>

namespace hickory::app {

// One copy of the game per data folder: a second would share the child's
// store with the first and show a pantry that the other copy changes under
// it. The lock is the kernel's on a file in the folder, so it goes with the
// process however that ends.
class InstanceLock {
 public:
  // Null, with one error line, when another copy of the game holds the
  // folder. A folder where no lock file can be made is not held by anyone
  // and is let through; the store says what it can keep there.
  static std::unique_ptr<InstanceLock> Acquire(const std::filesystem::path& folder);
  ~InstanceLock();

  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  static constexpr const char* FileName = "hickory.lock";

 private:
  explicit InstanceLock(int fd) : _fd(fd) {}

  int _fd = -1;
};

}  // namespace hickory::app
