#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A file of the resources as raw bytes; Text() reads the same bytes as UTF-8.
// Pictures that are decoded at run time are loaded this way too.
class TextAsset {
 public:
  TextAsset(std::string name, std::vector<std::uint8_t> bytes) : _name(std::move(name)), _bytes(std::move(bytes)) {}

  const std::string& Name() const { return _name; }
  std::span<const std::uint8_t> Bytes() const { return _bytes; }
  std::string_view Text() const {
    return {reinterpret_cast<const char*>(_bytes.data()), _bytes.size()};
  }

 private:
  std::string _name;
  std::vector<std::uint8_t> _bytes;
};

}  // namespace engine
