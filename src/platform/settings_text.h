#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace mirefall {

/// Numbers under named keys in named sections, written as `[section]` and `key=value` lines.
/// Reals read back exactly, in any locale. Sections and keys keep the order they first appeared in.
class settings_text {
 public:
  settings_text() = default;

  /// Takes every line that makes sense; `clean()` tells whether that was all of them.
  explicit settings_text(std::string_view text);

  /// False if a line was neither blank, nor a section, nor a key with a finite number inside a section.
  bool clean() const { return clean_; }
  /// False if a key stood twice in its section with two values. The last one counts.
  bool unambiguous() const { return unambiguous_; }

  /// In the order they first appeared; a section that stood twice is one.
  std::vector<std::string> section_names() const;

  std::optional<double> find(std::string_view section, std::string_view key) const;
  double get(std::string_view section, std::string_view key, double fallback) const {
    return find(section, key).value_or(fallback);
  }
  void set(std::string_view section, std::string_view key, double value);

  std::string text() const;

 private:
  struct name_hash : std::hash<std::string_view> {
    using is_transparent = void;
  };
  struct entry {
    std::string key;
    double value = 0;
  };
  struct group {
    std::string name;
    std::vector<entry> entries;
    std::unordered_map<std::string, std::size_t, name_hash, std::equal_to<>> place_of;

    void set(std::string_view key, double value);
  };

  group& open_section(std::string_view name);

  std::vector<group> sections_;
  bool clean_ = true;
  bool unambiguous_ = true;
};

}  // namespace mirefall
