/*
 * Trims blanks off text and reads numbers strictly, refusing text with anything left over.
 */
#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace mirefall {

inline constexpr std::string_view blanks = " \t\r";

inline std::string_view trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

/// The finite number that the whole text spells, in any locale.
template <class Number>
std::optional<Number> parse_number(std::string_view text) {
  Number value{};
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // `from_chars` stops at the first character it cannot use: `12px` yields 12 but leaves `stop`
  // short of `end`. Overflow sets `error`, while `inf` parses and fails the last test.
  if (error != std::errc{} || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace mirefall
