#pragma once

#include <string_view>
#include <vector>

namespace mirefall {

/// Of a text whose lines are parted by '#'; in letters, not bytes.
inline std::vector<int> line_lengths(std::string_view text) {
  std::vector<int> lengths{0};
  for (const char byte : text) {
    if (byte == '#') {
      lengths.push_back(0);
    } else if ((byte & 0xC0) != 0x80) {
      ++lengths.back();
    }
  }
  return lengths;
}

}  // namespace mirefall
