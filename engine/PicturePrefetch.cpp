/*
 * Worker threads read and decode a fixed list of picture files, and the caller collects each
 * picture by key, waiting if it is still being decoded. An atomic counter shares out the items; a
 * finished picture and its done flag are stored under the mutex and announced through the
 * condition variable. The list keeps its length once threads run, so references into it stay
 * valid.
 */
#include "engine/PicturePrefetch.h"

#include <algorithm>
#include <exception>

#include "engine/ImageCodec.h"
#include "engine/Resources.h"

namespace engine {

Image DecodeOffThread(std::span<const std::uint8_t> bytes, float detail, std::string& error) {
  // Nothing may leave a helper thread: the picture fails, the others go on.
  try {
    return DecodeImageQuietly(bytes, detail, error);
  } catch (const std::exception& failure) {
    error = failure.what();
  }
  return {};
}

PicturePrefetch::PicturePrefetch(std::vector<File> files, float detail, unsigned threads) : _detail(detail) {
  _items.reserve(files.size());
  for (File& file : files) _items.push_back({std::move(file), {}, false, false});
  // One thread at least, even when asked for 0, but no more than there are files: 3 files and 8
  // threads start 3, no files start none.
  const std::size_t count = std::min<std::size_t>(_items.size(), std::max(threads, 1u));
  for (std::size_t t = 0; t < count; ++t) _threads.emplace_back([this] { Work(); });
}

PicturePrefetch::~PicturePrefetch() {
  _stop = true;
  for (std::thread& thread : _threads) thread.join();
}

void PicturePrefetch::Work() {
  while (!_stop) {
    // The atomic step gives each index to one thread, so its file is read without the lock.
    const std::size_t index = _next++;
    if (index >= _items.size()) return;
    Item& item = _items[index];
    Picture picture;
    try {
      if (const std::optional<std::vector<std::uint8_t>> bytes = Resources::ReadFile(item.file.path)) {
        picture.size = PictureSizeOf(*bytes);
        std::string error;
        picture.image = DecodeOffThread(*bytes, _detail, error);
      }
    } catch (const std::exception&) {
      // Taken as nothing: the one who asks reads it again and says what went wrong.
      picture = {};
    }
    {
      // Picture and flag change together, so a waiting Take that sees done also sees the picture.
      const std::lock_guard lock(_mutex);
      item.picture = std::move(picture);
      item.done = true;
    }
    _finished.notify_all();
  }
}

std::optional<std::size_t> PicturePrefetch::IndexOf(std::string_view key) const {
  const auto found =
      std::find_if(_items.begin(), _items.end(), [key](const Item& item) { return item.file.key == key; });
  if (found == _items.end()) return std::nullopt;
  return static_cast<std::size_t>(found - _items.begin());
}

bool PicturePrefetch::Holds(std::string_view key, float detail) const {
  const std::optional<std::size_t> index = IndexOf(key);
  return index && !_items[*index].taken && detail == _detail;
}

std::optional<PicturePrefetch::Picture> PicturePrefetch::Take(std::string_view key, float detail) {
  if (!Holds(key, detail)) return std::nullopt;
  Item& item = _items[*IndexOf(key)];
  std::unique_lock lock(_mutex);
  _finished.wait(lock, [&item] { return item.done; });
  // Set before the check for an empty image, so a failed picture counts in AllTaken too.
  item.taken = true;
  if (item.picture.image.Empty()) return std::nullopt;
  return std::move(item.picture);
}

bool PicturePrefetch::AllTaken() const {
  return std::all_of(_items.begin(), _items.end(), [](const Item& item) { return item.taken; });
}

}  // namespace engine
