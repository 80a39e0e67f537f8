// One option write as the game makes it: the value entry, the kind entry and
// the flush, each committed and synced to disk in the store's own file.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "TovrinLib/Core/LocalStorage/OptionsProviderBase.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"

namespace {

namespace fs = std::filesystem;

class BenchOptions : public tovrin::OptionsProviderBase {
 public:
  explicit BenchOptions(engine::KeyValueStore& store) : OptionsProviderBase(store) {}
  using OptionsProviderBase::Save;
};

void SaveIntOption(benchmark::State& state) {
  std::string pattern = (fs::temp_directory_path() / "hickory-bench-XXXXXX").string();
  const fs::path folder = mkdtemp(pattern.data());
  {
    const auto store = engine::KeyValueStore::Open(folder / "options.db");
    BenchOptions options(*store);
    std::int32_t count = 0;
    for (auto _ : state) options.Save("LaunchCount", ++count);
  }
  fs::remove_all(folder);
}

BENCHMARK(SaveIntOption)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
