/*
 * Takes a kernel lock on a file in the data folder and keeps its descriptor open for as long as
 * the object lives.
 */
#include "app/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "engine/Log.h"

namespace hickory::app {

std::unique_ptr<InstanceLock> InstanceLock::Acquire(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  const std::filesystem::path file = folder / FileName;
  // O_CLOEXEC keeps a program started from the game from inheriting the descriptor and with it the
  // lock.
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return std::unique_ptr<InstanceLock>(new InstanceLock(-1));

  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Saved first, because close may overwrite errno.
    const int reason = errno;
    ::close(fd);
    if (reason == EWOULDBLOCK) {
      engine::Log::Error("Hickory is already running with the data folder \"" + engine::Log::Excerpt(folder.string(), 300) +
                         "\"; only one copy can play at a time");
      return nullptr;
    }
    return std::unique_ptr<InstanceLock>(new InstanceLock(-1));
  }
  return std::unique_ptr<InstanceLock>(new InstanceLock(fd));
}

InstanceLock::~InstanceLock() {
  // Closing the descriptor releases the lock; -1 means none was taken.
  if (_fd >= 0) ::close(_fd);
}

}  // namespace hickory::app
