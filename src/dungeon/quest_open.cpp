#include "dungeon/quest_open.h"

#include <string>

#include "catalogue/catalogue.h"
#include "dungeon/challenges.h"
#include "media/fonts.h"

namespace mirefall {
namespace {

constexpr text_style print{.font = &font::font2, .fill = {60, 55, 50}};
/// Pictures look printed on the parchment.
constexpr sprite_style faded{.tint = {219, 225, 148}, .alpha = 0.7};

enum reward_icon { icon_coin = 1, icon_point = 2 };

void draw_reward(canvas& out, const challenge_prize& prize, language lang) {
  constexpr phrase caption{"Quest reward:", "Награда за#квест:"};
  constexpr bilingual<vec2> caption_at{{-80, 18}, {-80, -2}};
  out.text(caption[lang], caption_at[lang], print);

  constexpr std::array<vec2, 3> places{{{58, 18}, {88, 18}, {73, 18}}};
  for (std::size_t i = 0; i < places.size(); ++i) {
    const item_id potion = prize.potions.at(prize.shown.at(i));
    out.sprite(*find_sheet(potion.sheet)->sprite, potion.frame, places.at(i), faded);
  }

  if (prize.gold == 0 && prize.point == 0) return;
  const bool gold = prize.gold > 0;
  out.sprite(sprite::gold, gold ? icon_coin : icon_point, {132, 18}, faded);
  out.text(gold ? std::to_string(prize.gold) : "+" + std::to_string(prize.point), {125, 5}, print);
}

void draw_level_gate(canvas& out, int level, bool passed, language lang) {
  constexpr phrase demand{"To perform the job your level#should be above ",
                          "Ваш уровень должен#быть больше "};
  out.text(std::string(demand[lang]) + std::to_string(level) + ":", {-126, 68}, print);

  // Spaces carry the verdict past the colon of the second line.
  constexpr bilingual<std::size_t> indent{26, 25};
  const phrase verdict = passed ? phrase{"YES", "ДА"} : phrase{"NO", "НЕТ"};
  out.text("#" + std::string(indent[lang], ' ') + std::string(verdict[lang]), {-116, 68},
           {.font = print.font, .fill = passed ? ink::green : ink::red});
}

}  // namespace

void offer_challenges(game_world& stage) {
  global_controll& global = stage.global;
  for (const challenge_id challenge : challenges_of(global.setting())) {
    if (global.chall[challenge] != chall_locked || global.level < offer_level(challenge)) continue;
    global.chall[challenge] = chall_open;
    stage.spawn<quest_open>({}, challenge);
  }
}

void draw_challenge_details(canvas& out, challenge_id challenge, chall_state state, language lang) {
  const challenge_row& row = row_of(challenge);
  out.sprite(*row.portrait.sheet, row.portrait.frame, {-128, 18}, faded);
  out.text(row.description[lang], {-80, -82}, print);
  draw_reward(out, row.prize, lang);
  draw_level_gate(out, offer_level(challenge), state != chall_locked, lang);
}

quest_open::quest_open(challenge_id offered)
    : window(layer::upper_window, hero_hold::hold_and_stop),
      quest(offered),
      accept_{.area = accept_zone, .face = {sprite::worldmap_button2, sprite::worldmap_button2_ru}},
      later_{.area = later_zone, .face = {sprite::worldmap_button3, sprite::worldmap_button3_ru}} {}

void quest_open::on_open() {
  pos = centre;
  picture = &sprite::quest_open;
  frame = lang();
}

void quest_open::on_press_at(vec2 point) {
  if (clicked(stage(), close_zone, point)) return destroy();
  accept_.press(stage(), point);
  later_.press(stage(), point);
}

// Wherever the press began.
void quest_open::on_release_at(vec2 point) {
  if (accept_zone.hit(point)) stage().enter_challenge(quest);
  if (later_zone.hit(point)) destroy();
}

void quest_open::on_draw(canvas& out) const {
  window::on_draw(out);
  canvas page = out.from(pos);
  page.text(row_of(quest).title[lang()], {0, -130},
            {.font = print.font, .alignment = align::centre, .fill = print.fill});
  draw_challenge_details(page, quest, chall_open, lang());
  accept_.draw(page, lang());
  later_.draw(page, lang());
}

}  // namespace mirefall
