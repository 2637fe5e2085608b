#pragma once

#include <string_view>

namespace mirefall {

/// The numbers are saved, and index the frames of pictures that carry words.
enum language { english = 0, russian = 1 };

/// One thing in both languages, side by side.
template <class T>
struct bilingual {
  T en{};
  T ru{};

  constexpr const T& operator[](language lang) const { return lang == russian ? ru : en; }
};

using phrase = bilingual<std::string_view>;

}  // namespace mirefall
