#pragma once

namespace engine {

// How many cores this process may run on: those it is allowed (a container
// or `taskset` may give it fewer than the machine has), at least one. Work
// split over more threads than that only waits for itself.
unsigned AvailableCores();

}  // namespace engine
