// The colours of writing on parchment.
#pragma once

#include "platform/colour.h"

namespace mirefall::ink {

inline constexpr colour parchment{230, 223, 181};  ///< The light shadow under dark writing.
inline constexpr colour heading{186, 30, 14};
inline constexpr colour prose{44, 35, 27};
inline constexpr colour dark_brown{49, 15, 1};  ///< Prices, sums and their captions.

}  // namespace mirefall::ink
