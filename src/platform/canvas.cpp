/*
 * Turns drawing calls into commands at the end of a shared list, whose order is the order of
 * painting. Each call subtracts the corner to get view pixels, and one that would show nothing,
 * such as at zero alpha, adds no command.
 */
#include "platform/canvas.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace mirefall {
namespace {

sprite_command sprite_at(const sprite_sheet& sheet, int frame, vec2 at, sprite_style style) {
  // The style is a copy, so capping its alpha leaves the caller's alone.
  style.alpha = std::min(style.alpha, 1.0);
  return {.sheet = &sheet, .frame = std::clamp(frame, 0, sheet.frames - 1), .at = at, .style = style};
}

}  // namespace

void canvas::sprite(const sprite_sheet& sheet, int frame, vec2 at, const sprite_style& style) {
  if (style.alpha > 0) out_.emplace_back(sprite_at(sheet, frame, at - corner_, style));
}

void canvas::sprite_part(const sprite_sheet& sheet, int frame, rect part, vec2 at,
                         const sprite_style& style) {
  // Trimmed to the sheet, so a progress bar of more than full length ends at the sheet's edge.
  part = {std::max(part.left, 0.0), std::max(part.top, 0.0), std::min<double>(part.right, sheet.width),
          std::min<double>(part.bottom, sheet.height)};
  if (style.alpha <= 0 || part.empty()) return;
  sprite_command command = sprite_at(sheet, frame, at - corner_, style);
  command.part = part;
  out_.emplace_back(command);
}

void canvas::fill(rect area, colour fill, double alpha) {
  if (alpha > 0) out_.emplace_back(fill_command{area + (vec2{} - corner_), fill, std::min(alpha, 1.0)});
}

void canvas::fill_view(colour fill, double alpha) {
  in_view().fill({0, 0, view_width, view_height}, fill, alpha);
}

void canvas::text(std::string_view text, vec2 at, const text_style& style) {
  if (style.alpha <= 0 || text.empty()) return;
  // The command owns its text, as the caller's string may be gone before the list is played.
  text_command command{std::string(text), at - corner_, style};
  command.style.alpha = std::min(style.alpha, 1.0);
  out_.emplace_back(std::move(command));
}

void canvas::shadowed_text(std::string_view text, vec2 at, const text_style& style, colour shadow,
                           vec2 shift) {
  text_style behind = style;
  behind.fill = shadow;
  this->text(text, at + shift, behind);
  this->text(text, at, style);
}

std::string number_text(double value) {
  const double whole = std::round(value);
  // Catches what would print as a whole number with ".00": 2.996 gives "3", while 2.994 gives
  // "2.99" and 2.5 gives "2.50".
  if (std::abs(value - whole) < 0.005) return std::to_string(std::llround(whole));
  std::array<char, 32> digits{};
  const auto end = std::to_chars(digits.begin(), digits.end(), value, std::chars_format::fixed, 2).ptr;
  return {digits.begin(), end};
}

}  // namespace mirefall
