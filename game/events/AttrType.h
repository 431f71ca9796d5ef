#pragma once
#include <cstdint>

namespace Event::Abyss {

// Point, item or equipment; nothing in the game reads it yet.
enum class AttrType : std::int32_t { Point = 0, Item = 1, Equip = 2 };

}  // namespace Event::Abyss
