#pragma once

namespace cardfort::bench {

// The same battle bodies, sensors and searches timed in our physics world and in the yardstick library.
struct PhysicsComparison {
  double oursMs = 0, libraryMs = 0;
  long oursPairs = 0, libraryPairs = 0, commonPairs = 0;  // enemy-shot pairs that met
  long oursFound = 0, libraryFound = 0;                   // bodies found by the searches
};
PhysicsComparison ComparePhysics();

}  // namespace cardfort::bench
