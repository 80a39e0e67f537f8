/*
 * Draws uniform numbers from one 64-bit Mersenne Twister, so each draw advances the state that
 * later draws depend on.
 */
#include "engine/Random.h"

namespace engine {

Random Random::FromEntropy() {
  std::random_device device;
  // A device draw gives 32 bits, so the first becomes the upper half of the seed and the second
  // the lower.
  const std::uint64_t high = device();
  const std::uint64_t low = device();
  return Random((high << 32) ^ low);
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  std::uniform_int_distribution<int> distribution(minInclusive, maxExclusive - 1);
  return distribution(_engine);
}

float Random::Range(float minInclusive, float maxInclusive) {
  if (maxInclusive <= minInclusive) return minInclusive;
  std::uniform_real_distribution<float> distribution(minInclusive, maxInclusive);
  return distribution(_engine);
}

double Random::Value() {
  std::uniform_real_distribution<double> distribution(0.0, 1.0);
  return distribution(_engine);
}

}  // namespace engine
