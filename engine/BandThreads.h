#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// A few threads kept for the life of their owner, that take their share of
// a job cut into parts (the bands of rows of a frame) and wait for the next
// job in between: a frame pays for no thread being made.
//
// The calling thread works on the job too, and Run returns once every part
// is done. Helpers are made the first time a job needs them; where the
// system gives no thread, the caller does the rest alone.
class BandThreads {
 public:
  BandThreads() = default;
  ~BandThreads();
  BandThreads(const BandThreads&) = delete;
  BandThreads& operator=(const BandThreads&) = delete;

  // Calls part(i) once for each i in [0, parts), on up to `helpers` threads
  // besides this one, and returns when all are done. `part` must not throw.
  template <typename Part>
  void Run(int parts, unsigned helpers, Part& part) {
    RunParts(parts, helpers, [](void* job, int i) { (*static_cast<Part*>(job))(i); }, &part);
  }

  // Threads made so far.
  unsigned Helpers() const { return static_cast<unsigned>(_threads.size()); }

 private:
  using Call = void (*)(void* job, int part);

  void RunParts(int parts, unsigned helpers, Call call, void* job);
  void Serve();
  // Takes parts of the job of `generation` until none is left.
  void Work(std::unique_lock<std::mutex>& lock);

  std::vector<std::thread> _threads;
  std::mutex _mutex;
  std::condition_variable _wake;
  std::condition_variable _done;
  std::uint64_t _generation = 0;
  Call _call = nullptr;
  void* _job = nullptr;
  int _parts = 0;
  int _next = 0;
  int _unfinished = 0;
  bool _stopping = false;
};

}  // namespace engine
