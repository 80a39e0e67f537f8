/*
 * Shares the numbered parts of one job between the caller and waiting helpers. RunParts publishes
 * the job under the mutex and raises _generation to wake them; everyone then takes parts in Work
 * until none is left. Only one thread may call it at a time, since _threads and the job fields
 * serve a single job.
 */
#include "engine/BandThreads.h"

#include <system_error>

namespace engine {

BandThreads::~BandThreads() {
  {
    std::lock_guard<std::mutex> lock(_mutex);
    _stopping = true;
  }
  _wake.notify_all();
  for (std::thread& thread : _threads) thread.join();
}

void BandThreads::RunParts(int parts, unsigned helpers, Call call, void* job) {
  if (parts <= 0) return;
  if (parts == 1 || helpers == 0) {
    for (int i = 0; i < parts; ++i) call(job, i);
    return;
  }
  while (_threads.size() < helpers) {
    try {
      _threads.emplace_back([this] { Serve(); });
    } catch (const std::system_error&) {
      break;  // no thread to be had: those there are do the work
    }
  }

  std::unique_lock<std::mutex> lock(_mutex);
  _call = call;
  _job = job;
  _parts = parts;
  _next = 0;
  _unfinished = parts;
  ++_generation;
  lock.unlock();
  _wake.notify_all();

  lock.lock();
  Work(lock);
  _done.wait(lock, [this] { return _unfinished == 0; });
  _call = nullptr;
  _job = nullptr;
}

void BandThreads::Serve() {
  std::unique_lock<std::mutex> lock(_mutex);
  // A helper that gets here after the generation was raised sits that job out; the caller still
  // finishes it.
  std::uint64_t seen = _generation;
  for (;;) {
    _wake.wait(lock, [&] { return _stopping || _generation != seen; });
    if (_stopping) return;
    seen = _generation;
    Work(lock);
  }
}

void BandThreads::Work(std::unique_lock<std::mutex>& lock) {
  while (_next < _parts) {
    const int part = _next++;
    const Call call = _call;
    void* const job = _job;
    lock.unlock();
    // The lock is released here so that parts run in parallel.
    call(job, part);
    lock.lock();
    if (--_unfinished == 0) _done.notify_all();
  }
}

}  // namespace engine
