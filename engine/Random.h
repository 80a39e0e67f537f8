#pragma once

#include <cstdint>
#include <random>

namespace engine {

// A random generator. The scene owns the shared one (seedable, so tests are
// repeatable); code that wants its own stream asks for FromEntropy(), which
// never depends on the clock, so two generators made in the same instant
// still draw different numbers.
class Random {
 public:
  explicit Random(std::uint64_t seed) : _engine(seed) {}

  static Random FromEntropy();

  void Seed(std::uint64_t seed) { _engine.seed(seed); }

  // Integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  int Range(int minInclusive, int maxExclusive);

  // Float in [minInclusive, maxInclusive].
  float Range(float minInclusive, float maxInclusive);

  // Float in [0, 1).
  double Value();

  std::uint64_t Next() { return _engine(); }

  std::mt19937_64& Engine() { return _engine; }

 private:
  std::mt19937_64 _engine;
};

}  // namespace engine
