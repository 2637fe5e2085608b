/*
 * Defines an opaque colour of three eight-bit channels and the named inks used for text, fills and
 * tints; transparency travels separately, as the `alpha` of a style or command.
 */
#pragma once

#include <cstdint>

namespace mirefall {

struct colour {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;

  // The styles and drawing commands default their own comparison, which needs this one.
  friend constexpr bool operator==(colour, colour) = default;
};

namespace ink {
inline constexpr colour black{0, 0, 0};
inline constexpr colour white{255, 255, 255};
inline constexpr colour silver{192, 192, 192};
inline constexpr colour red{255, 0, 0};
inline constexpr colour maroon{128, 0, 0};
inline constexpr colour orange{255, 160, 64};
inline constexpr colour yellow{255, 255, 0};
inline constexpr colour lime{0, 255, 0};
inline constexpr colour green{0, 128, 0};
inline constexpr colour aqua{0, 255, 255};
inline constexpr colour blue{0, 0, 255};
inline constexpr colour navy{0, 0, 128};
inline constexpr colour purple{128, 0, 128};
}  // namespace ink

}  // namespace mirefall
