// What the scenes outside the dungeon have in common.
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

#include "core/arithmetic.h"
#include "core/game_entity.h"

namespace mirefall {

/// Of writing on dark plates, and of its shadow.
namespace plate_ink {
inline constexpr colour light{255, 240, 200};
inline constexpr colour soot{34, 20, 14};
}  // namespace plate_ink

/// The order of the frames in every picture of the six classes.
inline constexpr std::array pictured_classes{mag, voin, vor, paladin, necromant, demonessa};

constexpr int picture_frame(hero_class of) {
  return static_cast<int>(std::ranges::find(pictured_classes, of) - pictured_classes.begin());
}

/// One step towards full size; true once it is there.
inline bool grow(sprite_style& look, double step) {
  approach(look.scale.y, 1, step);
  return approach(look.scale.x, 1, step);
}

/// A picture behind all else that does nothing, or only loops. It goes by its sprite's name.
class scenery final : public game_entity {
 public:
  explicit scenery(const sprite_sheet& sheet, double animation_speed = 0) {
    picture = &sheet;
    frame_speed = animation_speed;
    depth = layer::background;
  }

  std::string_view kind() const override { return picture->name; }
};

}  // namespace mirefall
