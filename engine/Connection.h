#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace engine {

// A listener's place on an event, given back when the connection goes out of
// scope or is disconnected. An event that went first leaves nothing to give
// back. Move-only: one connection, one listener.
class Connection {
 public:
  Connection() = default;
  Connection(std::weak_ptr<void> event, std::function<void()> disconnect)
      : _event(std::move(event)), _disconnect(std::move(disconnect)) {}
  ~Connection() { Disconnect(); }

  Connection(Connection&& other) noexcept
      : _event(std::move(other._event)), _disconnect(std::exchange(other._disconnect, nullptr)) {}
  Connection& operator=(Connection&& other) noexcept {
    if (this != &other) {
      Disconnect();
      _event = std::move(other._event);
      _disconnect = std::exchange(other._disconnect, nullptr);
    }
    return *this;
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  bool IsConnected() const { return _disconnect && !_event.expired(); }

  void Disconnect() {
    std::function<void()> disconnect = std::exchange(_disconnect, nullptr);
    if (disconnect && !_event.expired()) disconnect();
    _event.reset();
  }

 private:
  std::weak_ptr<void> _event;
  std::function<void()> _disconnect;
};

}  // namespace engine
