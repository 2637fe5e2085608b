/*
 * Shows the picked hero's page in hero selection, with buttons to play on, start afresh or go back
 * to the menu. The window grows from nothing and takes presses only at full size. From then on its
 * step sees to it that a select_hero_art exists, while the text and numbers are read from the
 * current hero at every drawing, so a new pick needs no new window.
 */
#include "frontend/hero_window.h"

#include "core/arithmetic.h"
#include "frontend/career.h"
#include "frontend/hero_ring.h"
#include "frontend/scenery.h"
#include "media/fonts.h"
#include "media/inks.h"

namespace mirefall {
namespace {

// Looked up by char_ itself, counting from 1. The pictures go through picture_frame() instead, so
// the order here must not be matched to pictured_classes.
constexpr one_based<phrase, class_count> descriptions{{{
    {"Master of theft,#fraud and dastardly attacks.#Defining parameter -#agility.",
     "Мастер воровства,#обмана и подлых атак.#Основной параметр -#ловкость."},
    {"Weak in melee.#Has damaging spells.#Defining parameter -#intellect.",
     "Слаб в ближнем бою.#Имеет мощную магию.#Основной параметр -#интеллект."},
    {"Strong melee. Heavy#hand and ardent temper.#Defining parameter -#strength.",
     "Силен в ближнем бою.#Тяжелая рука и горячий#нрав. Основной параметр -#сила."},
    {"Warrior of the#light in a sturdy armor.#Defining parameter -#durability.",
     "Воин света в#крепкой броне.#Основной параметр -#стойкость."},
    {"Lord of the dark arts#and ruler of the dead.#Defining parameter -#energy.",
     "Владыка темных искусств#и повелитель мертвых.#Основной параметр -#энергия."},
    {"Queen of hell,#sizzling soul enemies.#Defining parameter -#resistance.",
     "Королева ада,#испепеляющая#души врагов."},
}}};

/// Just in front of the hero's window, which lies at 0.
constexpr int art_depth = -1;

}  // namespace

std::string level_label(int level, language lang) {
  constexpr phrase word{"Lv ", "Ур "};
  return std::string(word[lang]) + std::to_string(level);
}

void select_windows::on_create() {
  picture = &sprite::select_windows;
  frame = lang();
  look.scale = {};
}

void select_windows::on_press() {
  if (stage().modal() || !grown()) return;
  // The zones are measured from the window's pos: with the window at {240, 554}, a touch at {439,
  // 329} becomes {199, -225} and hits close_zone.
  const vec2 point = pointer() - pos;
  if (clicked(stage(), close_zone, point)) stage().go_to(scene::menu);
  start_.press(stage(), point);
  new_game_.press(stage(), point);
}

void select_windows::on_release() {
  if (stage().modal()) return;
  const vec2 point = pointer() - pos;
  if (start_.release(point)) stage().go_to(scene::map);
  if (new_game_.release(point)) {
    for (icon& each : stage().all<icon>()) {
      // An icon reads the saved level only when it is created, so the one on show has to be set
      // back by hand.
      if (each.select) each.lvl = 1;
    }
    start_class_afresh(stage());
  }
}

void select_windows::on_step() {
  // grow() stays true at full size, so the check is repeated at every step. That is how the figure
  // returns after icon::on_press has removed it.
  if (grow(look, 0.05) && !stage().exists<select_hero_art>()) spawn<select_hero_art>(select_hero_art::place);
}

void select_windows::on_draw(canvas& out) const {
  game_entity::on_draw(out);
  if (!grown()) return;
  canvas inside = out.from(pos);
  start_.draw(inside, lang());
  new_game_.draw(inside, lang());
  // Gets the unmoved canvas, unlike the buttons: the positions in draw_hero are those of the view,
  // not offsets from the window.
  draw_hero(out);
}

void select_windows::draw_hero(canvas& out) const {
  const global_controll& hero = global();
  out.text(descriptions[hero.char_][lang()], {350, 381},
           {.font = &font::font2, .alignment = align::centre, .fill = ink::prose});

  constexpr text_style number{.font = &font::font4, .alignment = align::centre, .fill = plate_ink::light};
  out.shadowed_text(level_label(hero.level, lang()), {350, 480}, number, plate_ink::soot);
  vec2 at{424, 522};
  for (const characteristic which : all_characteristics) {
    out.shadowed_text(number_text(hero.total(which)), at, number, plate_ink::soot);
    at.y += 40;
  }
}

void select_hero_art::on_create() {
  picture = lang() == russian ? &sprite::select_hero_art_ru : &sprite::select_hero_art;
  // The class is read once, here. A figure already standing does not follow a later pick, which is
  // why it is removed and made anew.
  frame = picture_frame(global().char_);
  depth = art_depth;
  look.alpha = 0;
}

void select_hero_art::on_step() { approach(look.alpha, 1, 0.1); }

}  // namespace mirefall
