#pragma once

namespace halcyon {

// In design pixels, with y growing downwards.
struct Point {
  float X = 0;
  float Y = 0;

  bool operator==(const Point&) const = default;
  Point operator+(Point other) const { return {X + other.X, Y + other.Y}; }
  Point operator-(Point other) const { return {X - other.X, Y - other.Y}; }
};

struct Size {
  float Width = 0;
  float Height = 0;

  bool operator==(const Size&) const = default;
};

struct Rect {
  float X = 0;
  float Y = 0;
  float Width = 0;
  float Height = 0;

  bool operator==(const Rect&) const = default;
  Point Center() const { return {X + Width / 2, Y + Height / 2}; }
};

// Every screen is laid out for this size; a window of another shape is larger along one side.
inline constexpr Size DesignSize{1920, 1080};

}  // namespace halcyon
