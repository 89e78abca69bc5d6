/*
 * Picks a text colour that reads well on parchment or ink. A known name yields a fixed shade for
 * the ground, while a parsed colour is blended step by step towards the ground's opposite until
 * its contrast suffices.
 */
#include "platform/TextColor.h"

#include <algorithm>
#include <cmath>

namespace halcyon::RichText {
namespace {

constexpr Color Parchment{0xEB, 0xD9, 0xAE};
constexpr Color Ink{0x1E, 0x15, 0x11};
constexpr Color Ivory{0xF7, 0xED, 0xD3};

struct NamedColor {
  std::string_view Name;
  Color OnParchment;
  Color OnInk;
};

constexpr std::array<NamedColor, 5> NamedColors{{
    {"red", {0xA0, 0x22, 0x18}, {0xF0, 0x86, 0x6A}},
    {"green", {0x2C, 0x62, 0x16}, {0xA9, 0xC0, 0x70}},
    {"blue", {0x1A, 0x4F, 0x80}, {0x8C, 0xC4, 0xD6}},
    {"purple", {0x68, 0x2A, 0x72}, {0xCF, 0xA2, 0xD8}},
    {"black", Ink, Ivory},
}};

// Luminance and contrast as the web's accessibility guidelines define them.
float Luminance(Color color) {
  const auto linear = [](float byte) { return std::pow((byte / 255 + 0.055f) / 1.055f, 2.4f); };
  return 0.2126f * linear(color.Red) + 0.7152f * linear(color.Green) + 0.0722f * linear(color.Blue);
}

float Contrast(Color first, Color second) {
  // The braces matter: this form of std::minmax returns values, where the two-argument form would
  // return references to temporaries that are already gone.
  const auto [darker, lighter] = std::minmax({Luminance(first), Luminance(second)});
  return (lighter + 0.05f) / (darker + 0.05f);
}

Color Mix(Color from, Color to, float share) {
  const auto mix = [share](float a, float b) { return static_cast<std::uint8_t>(std::lerp(a, b, share)); };
  return {mix(from.Red, to.Red), mix(from.Green, to.Green), mix(from.Blue, to.Blue)};
}

// Ends because Ink stands far enough from both Parchment and Ivory to pass either threshold. Each
// round covers a twentieth of the remaining distance, rounded down: a channel at 0 heading for
// Ivory's 247 goes to 12, then 23.
Color Legible(Color color, Color ground, Color opposite, float leastContrast) {
  constexpr float Step = 0.05f;
  while (Contrast(color, ground) < leastContrast) color = Mix(color, opposite, Step);
  return color;
}

}  // namespace

std::optional<Color> TextColor(std::string_view asked, Ground ground) {
  const bool onInk = ground == Ground::Ink;
  const auto* const named = std::ranges::find(NamedColors, asked, &NamedColor::Name);
  // Names match exactly and skip the contrast check, so "black" on ink gives Ivory.
  if (named != NamedColors.end()) return onInk ? named->OnInk : named->OnParchment;

  const auto color = Color::Parse(asked);
  if (!color) return std::nullopt;
  // Thin light strokes on a dark ground need more contrast than dark ones on a light ground.
  constexpr float LeastOnInk = 7;
  constexpr float LeastOnParchment = 4.8f;
  return onInk ? Legible(*color, Ink, Ivory, LeastOnInk) : Legible(*color, Parchment, Ink, LeastOnParchment);
}

}  // namespace halcyon::RichText
