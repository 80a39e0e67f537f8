#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Connection.h"
#include "engine/Log.h"

namespace engine {

// A multicast event. Listeners run in the order they were added; raising an
// event without listeners does nothing. A listener may add or remove
// listeners, itself included, while the event is being raised: listeners added
// during a raise first run on the next raise, removed ones do not run again.
// An exception thrown by one listener is logged and the others still run.
template <typename... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;
  using ListenerId = std::uint64_t;

  Event() = default;
  explicit Event(std::string name) : _name(std::move(name)) {}

  // Events belong to their owner; copying one would duplicate its listeners.
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  ListenerId Add(Listener listener) {
    const ListenerId id = _nextId++;
    _entries.push_back(std::make_unique<Entry>(Entry{id, std::move(listener), true}));
    return id;
  }

  // Add, with the listener removed again when the connection goes.
  [[nodiscard]] Connection Connect(Listener listener) {
    if (!_life) _life = std::make_shared<char>();
    const ListenerId id = Add(std::move(listener));
    return Connection(_life, [this, id] { Remove(id); });
  }

  void Remove(ListenerId id) {
    for (auto& entry : _entries) {
      if (entry->id == id) entry->live = false;
    }
    if (_raising == 0) Compact();
  }

  void Clear() {
    for (auto& entry : _entries) entry->live = false;
    if (_raising == 0) Compact();
  }

  bool HasListeners() const {
    for (const auto& entry : _entries) {
      if (entry->live) return true;
    }
    return false;
  }

  std::size_t ListenerCount() const {
    std::size_t count = 0;
    for (const auto& entry : _entries) count += entry->live ? 1 : 0;
    return count;
  }

  void Raise(Args... args) {
    const std::size_t count = _entries.size();
    ++_raising;
    for (std::size_t i = 0; i < count; ++i) {
      // Entries are boxed, so one stays put while listeners added meanwhile
      // grow the vector; removals only mark until the raise is over.
      Entry& entry = *_entries[i];
      if (!entry.live) continue;
      try {
        entry.listener(args...);
      } catch (const std::exception& error) {
        Log::Error("listener of event " + Label() + " threw: " + error.what());
      } catch (...) {
        Log::Error("listener of event " + Label() + " threw an unknown exception");
      }
    }
    --_raising;
    if (_raising == 0) Compact();
  }

  void operator()(Args... args) { Raise(std::forward<Args>(args)...); }

 private:
  struct Entry {
    ListenerId id;
    Listener listener;
    bool live;
  };

  std::string Label() const { return _name.empty() ? std::string("(unnamed)") : _name; }

  void Compact() {
    std::erase_if(_entries, [](const std::unique_ptr<Entry>& entry) { return !entry->live; });
  }

  std::vector<std::unique_ptr<Entry>> _entries;
  ListenerId _nextId = 1;
  int _raising = 0;
  std::string _name;
  // Lets connections know that the event has gone.
  std::shared_ptr<char> _life;
};

}  // namespace engine
