/*
 * Reads settings line by line into sections and writes them out again in the same order. A line
 * that makes no sense only clears `clean_`, and reading goes on. Sections are searched one by one,
 * while keys are found through a hash map that gives their place in the ordered entries.
 */
#include "platform/settings_text.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "platform/parsing.h"

namespace mirefall {
namespace {

std::string_view take_line(std::string_view& text) {
  const std::string_view line = text.substr(0, text.find('\n'));
  // The last line may have no newline to remove, so the count is held to what is left. It is taken
  // before trimming, since the trimmed line can be shorter.
  text.remove_prefix(std::min(line.size() + 1, text.size()));
  return trimmed(line);
}

/// The shortest digits that read back as the same number, and never an exponent.
void append_number(std::string& text, double value) {
  // The largest doubles need 309 digits, so every finite value fits.
  std::array<char, 400> digits;  // The smallest double has 324 decimals.
  text.append(
      digits.data(),
      std::to_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed).ptr);
}

}  // namespace

settings_text::settings_text(std::string_view text) {
  // Points into `sections_`, which can move when it grows. Each header line sets it afresh, and
  // nothing else in this loop adds a section.
  group* section = nullptr;
  while (!text.empty()) {
    const std::string_view line = take_line(text);
    if (line.empty()) continue;
    // Both brackets are needed, so the line has at least two characters; "[]" opens a section with
    // an empty name.
    if (line.starts_with('[') && line.ends_with(']')) {
      section = &open_section(line.substr(1, line.size() - 2));
      continue;
    }
    const std::size_t sign = line.find('=');
    const bool has_key = sign != std::string_view::npos && sign > 0;
    const auto value = has_key ? parse_number<double>(trimmed(line.substr(sign + 1))) : std::nullopt;
    if (section && value) {
      const std::string_view key = trimmed(line.substr(0, sign));
      // Looked up before `set` overwrites it. Repeating a key with the same value is no conflict,
      // even if its section was opened twice.
      const auto before = find(section->name, key);
      if (before && *before != *value) unambiguous_ = false;
      section->set(key, *value);
    } else {
      clean_ = false;
    }
  }
}

std::vector<std::string> settings_text::section_names() const {
  std::vector<std::string> names;
  for (const group& section : sections_) names.emplace_back(section.name);
  return names;
}

std::optional<double> settings_text::find(std::string_view section, std::string_view key) const {
  const auto found = std::ranges::find(sections_, section, &group::name);
  if (found == sections_.end()) return std::nullopt;
  const auto place = found->place_of.find(key);
  if (place == found->place_of.end()) return std::nullopt;
  return found->entries[place->second].value;
}

void settings_text::set(std::string_view section, std::string_view key, double value) {
  open_section(section).set(key, value);
}

std::string settings_text::text() const {
  std::string text;
  for (const group& section : sections_) {
    text.append("[").append(section.name).append("]\n");
    for (const auto& [key, value] : section.entries) {
      text.append(key).push_back('=');
      append_number(text, value);
      text.push_back('\n');
    }
  }
  return text;
}

settings_text::group& settings_text::open_section(std::string_view name) {
  const auto found = std::ranges::find(sections_, name, &group::name);
  // The reference holds only until another section is added.
  return found != sections_.end() ? *found : sections_.emplace_back(group{.name = std::string(name)});
}

void settings_text::group::set(std::string_view key, double value) {
  // The size is the index that a new key is about to take. After a and b take 0 and 1, setting a
  // again changes entry 0 and leaves the order alone.
  const auto [place, is_new] = place_of.try_emplace(std::string(key), entries.size());
  if (is_new) entries.push_back({.key = place->first});
  entries[place->second].value = value;
}

}  // namespace mirefall
