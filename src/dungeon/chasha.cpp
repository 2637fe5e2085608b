#include "dungeon/chasha.h"

#include "level/maze_ctrl.h"
#include "media/sounds.h"

namespace mirefall {
namespace {

/// By `chasha_kind`.
constexpr std::array map_codes{dmap_chasha_hp, dmap_chasha_mana, dmap_chasha_empty};

constexpr std::array<colour, 3> health_vapour{ink::maroon, {128, 64, 64}, {255, 128, 128}};
constexpr std::array<colour, 3> mana_vapour{ink::navy, ink::blue, ink::aqua};

}  // namespace

chasha::chasha() : dungeon_object(sprite::chasha, {.seen_with = paladin_detect_evil}) {}

void chasha::on_create() {
  dungeon_object::on_create();
  frame = stage().challenge() == challenge_immortality ? chasha_hp : dice().integer(chasha_hp, chasha_mana);
}

dmap_code chasha::map_code() const { return map_codes.at(frame); }

void chasha::use() {
  play(sound::chashi);
  drink_ = std::exchange(frame, chasha_empty);
  if (drink_ == chasha_hp) {
    global().hp = global().maxhp;
    if (stage().in_scene(scene::challenge)) ++level().chasha;
  } else {
    global().mana = global().maxmana;
  }
  presets().cubokhp.type.colours = drink_ == chasha_hp ? health_vapour : mana_vapour;
  start(timer::first_own, 1);
}

void chasha::on_own_timer() {
  pusto_ += 2;
  if (draining()) start(timer::first_own, 2);
}

void chasha::on_step() {
  dungeon_object::on_step();
  if (!draining() || pusto_ == brim) return;
  for (int i = 0; i < 3; ++i) {
    const double reach = jitter().real(0, 24);
    stage().burst(presets().cubokhp, pos + vec2{0, -40} + polar(reach, jitter().real(0, 360)), 1);
  }
}

// While it drains it still shows its drink, under the empty picture that comes down over it, so that the
// drink is seen to sink: drawn empty at once, it would show nothing of the drain.
void chasha::on_draw(canvas& out) const {
  out.sprite(*picture, draining() ? drink_ : frame, pos);
  out.sprite_part(*picture, chasha_empty, rect::sized({}, picture->width, pusto_), pos - picture->origin);
}

}  // namespace mirefall
