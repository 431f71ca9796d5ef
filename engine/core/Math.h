/*
 * Plain value types with public fields and small inline helpers for positions, rectangles and
 * colours; their equality operators compare floats exactly, with no tolerance.
 */
#pragma once
#include <cstdint>

namespace engine {

// Small value types for placing and colouring things on screen.
struct Vec2 {
  float x = 0;
  float y = 0;
  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
  friend bool operator==(Vec2 a, Vec2 b) { return a.x == b.x && a.y == b.y; }
};

struct Vec3 {
  float x = 0;
  float y = 0;
  float z = 0;
  friend bool operator==(Vec3 a, Vec3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
};

struct Rect {
  float x = 0;  // left
  float y = 0;  // top (y grows downwards, like the screen)
  float w = 0;
  float h = 0;
  // The left and top edges are inside, the right and bottom ones outside, so a point on the border
  // of two adjoining rectangles belongs to one only. A zero width or height contains nothing.
  bool Contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
  Vec2 Center() const { return {x + w / 2, y + h / 2}; }
};

struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;
  static Color FromRgba(std::uint32_t rgba) {
    // Red is the highest byte and alpha the lowest: 0xFF800040 gives r 1, g about 0.502, b 0, a
    // about 0.251.
    return {static_cast<float>((rgba >> 24) & 0xff) / 255.f, static_cast<float>((rgba >> 16) & 0xff) / 255.f,
            static_cast<float>((rgba >> 8) & 0xff) / 255.f, static_cast<float>(rgba & 0xff) / 255.f};
  }
  friend bool operator==(Color l, Color m) { return l.r == m.r && l.g == m.g && l.b == m.b && l.a == m.a; }
};

}  // namespace engine
