#pragma once

#include <string>

namespace cardfort {

// A picture under art/, named without its extension ("monster/00-0"). Empty means none.
struct Sprite {
  std::string name;
  bool operator==(const Sprite&) const = default;
};

// A sound clip by name ("se/hit_small", "voice/lord_03"). Empty means none.
struct SoundClip {
  std::string name;
  bool operator==(const SoundClip&) const = default;
};

// The name of an object template that a scene instantiates.
struct ObjectTemplate {
  std::string name;
  bool operator==(const ObjectTemplate&) const = default;
};

}  // namespace cardfort
