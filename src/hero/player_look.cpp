// How the hero looks: the effect that plays around him, his body and his aura.

#include <array>

#include "hero/hud_buttons.h"
#include "hero/player.h"
#include "spells/lasting_spells.h"

namespace mirefall {
namespace {

constexpr phrase level_up{"LEVEL UP", "LEVEL UP"};

// From a body's own frame.
constexpr int dead_offset = 1;
constexpr int frozen_offset = 2;
constexpr int weakened_offset = 3;

struct class_look {
  const sprite_sheet* picture;
  int aura_frame = 4;
  double aura_alpha = 1;
  int aura_jitter = 2;  ///< Pixels to either side.
};

constexpr one_based<class_look, class_count> class_looks{{{
    {.picture = &sprite::s_player},
    {.picture = &sprite::s_player2},
    {.picture = &sprite::s_player3, .aura_alpha = 0.5, .aura_jitter = 8},
    {.picture = &sprite::s_player4},
    {.picture = &sprite::s_player5, .aura_frame = 10, .aura_jitter = 1},
    {.picture = &sprite::s_player6},
}}};

const class_look& look_of(hero_class of) { return class_looks[of == no_class ? vor : of]; }

/// In frames. A stun and a frost have their own only until the monster is about to strike again.
int duration_of(hero_effect fx, bool strike_is_near) {
  constexpr int usual = 20;
  switch (fx) {
    case fx_fiery_explosion:
      return fiery_explosion::fuse_frames;
    case fx_light_ray:
      return 60;
    case fx_hit:
      return 10;
    case fx_stunned:
      return strike_is_near ? usual : 1;
    case fx_frozen:
      return strike_is_near ? usual : 60;
    default:
      return usual;
  }
}

void emit_particles(game_world& stage, hero_effect fx, vec2 at) {
  const particle_presets& presets = stage.global.particles;
  switch (fx) {
    case fx_heal:
      return stage.burst(presets.hpup, at, 10);
    case fx_mana:
      return stage.burst(presets.manaup, at, 10);
    case fx_levelup:
      return stage.scatter(presets.levelup, at, {24, 16}, 10);
    case fx_fiery_explosion:
      return stage.burst(presets.firebomb, at - vec2{0, 100}, 2);
    case fx_light_ray:
      return stage.burst(presets.luch, at, 5);
    case fx_hit:
      for (const vec2 slash : {vec2{20, -30}, vec2{30, -20}, vec2{20, 0}})
        stage.burst(presets.smash1, at + slash, 10);
      return;
    default:
      return;
  }
}

void show_mood(game_world& stage, portrait_mood mood) {
  if (auto* portrait = stage.first<gui_prokachbutton>()) portrait->show(mood);
}

}  // namespace

const sprite_sheet& player::class_sprite() const { return *look_of(global().char_).picture; }

void player::look_glad() { show_mood(stage(), mood_glad); }

void player::look_hurt() { show_mood(stage(), mood_hurt); }

// A new level always refills him and says so, also while another effect still plays out its time: a level
// gained in a fight's flurry must not pass unseen and unpaid.
void player::show(hero_effect fx) {
  fx_ = fx;
  if (fx == fx_levelup) level_gained_ = true;
}

void player::run_effect() {
  // Not before now, so that a body which the new level has ended does not get the refill in his place.
  if (std::exchange(level_gained_, false)) {
    text_up(*this, level_up);
    global().hp = global().maxhp;
    global().mana = global().maxmana;
  }
  if (fx_ == fx_none) return;
  if (!running(timer::effect_ends)) {
    start(timer::effect_ends, duration_of(fx_, attack));
    if (fx_ == fx_stunned && !attack) stage().burst(presets().smash2, pos - vec2{0, 20}, 10);
  }
  emit_particles(stage(), fx_, pos);
}

void player::end_effect() {
  if (fx_ == fx_stunned && !attack) {
    stage().burst(presets().oglushen, pos - vec2{0, 30}, 1);
    return start(timer::effect_ends, 10);
  }
  fx_ = fx_none;
}

void player::stir_aura() {
  if (brs == brs_none) return;
  const int reach = look_of(global().char_).aura_jitter;
  for (double* shift : {&aura_shift_.x, &aura_shift_.y, &echo_shift_.x, &echo_shift_.y})
    *shift = jitter().integer(-reach, reach);
}

void player::on_draw(canvas& out) const {
  if (global().hp <= 0) return draw_stricken(out, dead_offset, sprite::enemy1_dead);
  // The weakened look is a picture of the hero himself; a body that he plays while weakened keeps its own.
  if (prev != 0 && in_own_body()) return out.sprite(*picture, frame + weakened_offset, pos, look);

  const class_look& own = look_of(global().char_);
  const bool buffed = brs != brs_none && in_own_body();
  if (buffed && global().char_ == voin) out.sprite(*picture, own.aura_frame, pos + echo_shift_, look);

  if (fx_ == fx_frozen) {
    draw_stricken(out, frozen_offset, sprite::enemy1_ice);
  } else {
    level_entity::on_draw(out);
  }
  if (buffed)
    out.sprite(*picture, own.aura_frame, pos + aura_shift_, {.scale = look.scale, .alpha = own.aura_alpha});
}

void player::draw_stricken(canvas& out, int frame_offset, const sprite_sheet& puppet_overlay) const {
  if (priziv == body_puppet) {
    level_entity::on_draw(out);
    out.sprite(puppet_overlay, frame, pos, look);
  } else if (priziv != body_zabluda) {
    out.sprite(*picture, frame + frame_offset, pos, look);
  }
}

}  // namespace mirefall
