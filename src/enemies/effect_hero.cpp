#include "enemies/effect_hero.h"

#include "core/arithmetic.h"
#include "level/maze_ctrl.h"
#include "media/sounds.h"

namespace mirefall {
namespace {

constexpr double loop_speed = 0.2;
constexpr std::array<vec2, 4> corners{{{-36, -50}, {36, -50}, {-36, -10}, {36, -10}}};

struct icon_row {
  const sprite_sheet* picture = nullptr;
  bool sounds = false;
  bool fades_in = false;  ///< On its first frame, which the loop then leaves out.
};

const icon_row& row_of(enemy_status status) {
  static constexpr one_based<icon_row, e_proklyat> table{{{
      {.picture = &sprite::effect_poison_hero, .sounds = true},
      {.picture = &sprite::effect_fire_hero},
      {.picture = &sprite::effect_dfdown_hero, .sounds = true, .fades_in = true},
      {.picture = &sprite::effect_strah_hero, .sounds = true, .fades_in = true},
      {.picture = &sprite::effect_razdel_hero},
      {.picture = &sprite::effect_nemota_hero},
      {.picture = &sprite::effect_blood_hero, .sounds = true},
      {.picture = &sprite::effect_health_hero},
      {.picture = &sprite::effect_attack_hero},
      {.picture = &sprite::effect_defenc_hero},
      {.picture = &sprite::effect_proklyat_hero},
  }}};
  return table[status];
}

}  // namespace

void effect_hero::on_create() {
  const icon_row& row = row_of(status);
  picture = row.picture;
  look.alpha = row.fades_in ? 0 : 1;
  // From the frame that makes it, even when a totem's step makes it too late for a step of its own.
  if (!row.fades_in) frame_speed = loop_speed;
  if (row.sounds) play(sound::negativ);
}

// It goes at once with a monster that leaves without dying, banished or carried off, rather than hang over
// a tile where nothing stands.
bool effect_hero::lapsed() const {
  if (!obj || obj->hp <= 0 || level().enemycol <= 0) return true;
  return (status == e_poison && obj->frame == kind_venomous) || (status == e_strah && !obj->has(e_strah));
}

void effect_hero::on_step() {
  if (lapsed()) {
    destroy();
  } else if (approach(look.alpha, 1, 0.1)) {
    frame_speed = loop_speed;
  }
}

// Only older icons are in the way, so that the corners fill in order and no two icons trade places.
void effect_hero::on_end_step() {
  depth = -pos.y - 50;
  if (!obj) return;
  for (const vec2 corner : corners) {
    pos = obj->pos + corner;
    if (stage().at_point<effect_hero>(pos) == this) break;
  }
}

void effect_hero::on_animation_end() {
  if (row_of(status).fades_in) frame = 1;
}

}  // namespace mirefall
