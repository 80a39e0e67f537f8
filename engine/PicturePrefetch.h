#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/Image.h"

namespace engine {

// Decodes a picture's bytes at `detail` as the resources do off the main
// thread: whatever goes wrong, even running out of memory, is an empty image
// and `error`, never an exception.
Image DecodeOffThread(std::span<const std::uint8_t> bytes, float detail, std::string& error);

// Pictures decoded ahead of the moment they are asked for, on threads of
// their own: the first page's, while the rest of the game starts. Each is
// taken once, on the main thread; a picture whose file cannot be read or
// decoded is taken as nothing, so that the one who asked decodes it again
// and reports it the usual way.
class PicturePrefetch {
 public:
  struct File {
    std::string key;
    std::filesystem::path path;
  };
  struct Picture {
    Image image;
    std::optional<PictureSize> size;
  };

  // Starts decoding `files`, in their order, on up to `threads` threads.
  PicturePrefetch(std::vector<File> files, float detail, unsigned threads);
  // Pictures not begun yet are left; those under way are waited for.
  ~PicturePrefetch();

  PicturePrefetch(const PicturePrefetch&) = delete;
  PicturePrefetch& operator=(const PicturePrefetch&) = delete;

  // Whether `key` is decoded (or being decoded) here at `detail` and not taken yet.
  bool Holds(std::string_view key, float detail) const;
  // The picture of `key`, waiting for its decoding to end; nothing when it
  // is not held at `detail` or did not decode.
  std::optional<Picture> Take(std::string_view key, float detail);
  // Whether every picture has been taken.
  bool AllTaken() const;

 private:
  struct Item {
    File file;
    Picture picture;
    bool done = false;
    bool taken = false;
  };

  void Work();
  std::optional<std::size_t> IndexOf(std::string_view key) const;

  const float _detail;
  std::vector<Item> _items;
  std::atomic<std::size_t> _next{0};
  std::atomic<bool> _stop{false};
  mutable std::mutex _mutex;
  std::condition_variable _finished;
  std::vector<std::thread> _threads;
};

}  // namespace engine
