/*
 * Opens the challenges that the hero's level now allows and shows a window for each. The window
 * draws the challenge's title, portrait, description, reward and level demand, and leads into it
 * or closes. The drawing of the details takes its positions from a layout, so another panel can
 * share it. Positions are offsets from the panel's centre, and the canvas handed in must already
 * be moved there.
 */
#include "dungeon/quest_open.h"

#include <string>

#include "catalogue/catalogue.h"
#include "dungeon/challenges.h"
#include "media/fonts.h"

namespace mirefall {
namespace {

constexpr text_style print{.font = &font::font2, .fill = {60, 55, 50}};

constexpr double portrait_width = 92;
constexpr double potion_width = 60;
constexpr double extra_width = 40;

// The values are frame numbers in the gold sheet.
enum reward_icon { icon_coin = 1, icon_point = 2 };

/// Where the verdict begins on the gate's second line, from the gate, for a level of one digit and of two: a
/// space after the colon, measured in `font2`. A row of spaces would leave the word far off the colon in our
/// font, in Russian most of all.
constexpr bilingual<std::array<double, 2>> verdict_indent{{124, 133}, {105, 114}};

constexpr challenge_layout offer_layout{.portrait = {-128, 18},
                                        .description = {-80, -82},
                                        .reward_caption = {{-80, 18}, {-80, -2}},
                                        .potions = {{{58, 18}, {88, 18}, {73, 18}}},
                                        .extra = {132, 18},
                                        .extra_amount = {125, 5},
                                        .level_gate = {-126, 68}};

/// As if printed on the parchment, `width` pixels wide.
void print_picture(canvas& out, const sprite_sheet& sheet, int frame, vec2 at, double width) {
  // One scale for both axes keeps the proportions: a frame 184 pixels wide drawn at 92 is halved
  // in height too.
  const double scale = width / sheet.width;
  out.sprite(sheet, frame, at, {.scale = {scale, scale}, .tint = {219, 225, 148}, .alpha = 0.7});
}

void draw_reward(canvas& out, const challenge_layout& layout, const challenge_prize& prize, language lang) {
  constexpr phrase caption{"Quest reward:", "Награда за#квест:"};
  out.text(caption[lang], layout.reward_caption[lang], print);

  // `shown` maps a place in the layout to an index in `potions`. The order matters, because the
  // pictures overlap: at 60 pixels wide and centres 58, 88 and 73, the third covers part of both
  // others.
  for (std::size_t i = 0; i < layout.potions.size(); ++i) {
    const item_id potion = prize.potions.at(prize.shown.at(i));
    print_picture(out, *find_sheet(potion.sheet)->sprite, potion.frame, layout.potions.at(i), potion_width);
  }

  // There is room for one extra only. Gold wins if a prize has both, and a prize with neither
  // leaves the place empty.
  if (prize.gold == 0 && prize.point == 0) return;
  const bool gold = prize.gold > 0;
  print_picture(out, sprite::gold, gold ? icon_coin : icon_point, layout.extra, extra_width);
  out.text(gold ? std::to_string(prize.gold) : "+" + std::to_string(prize.point), layout.extra_amount, print);
}

void draw_level_gate(canvas& out, const challenge_layout& layout, int level, bool passed, language lang) {
  const vec2 at = layout.level_gate;
  constexpr phrase demand{"To perform the job your level#should be above ",
                          "Ваш уровень должен#быть больше "};
  out.text(std::string(demand[lang]) + std::to_string(level) + ":", at, print);

  const phrase verdict = passed ? phrase{"YES", "ДА"} : phrase{"NO", "НЕТ"};
  const text_style look{.font = print.font, .fill = passed ? ink::green : ink::red};
  // Level 9 takes the first indent and level 10 the second, as the extra digit pushes the colon to
  // the right.
  const double indent = verdict_indent[lang].at(level < 10 ? 0 : 1);
  // The leading # is a line break, so the verdict can start from the same point as the demand and
  // still land on its second line. It is a separate text because it has its own colour.
  out.text("#" + std::string(verdict[lang]), at + vec2{indent, 0}, look);
}

}  // namespace

void offer_challenges(game_world& stage) {
  global_controll& global = stage.global;
  for (const challenge_id challenge : challenges_of(global.setting())) {
    // Only a locked challenge passes, and it is opened before its window appears, so a later
    // level-up does not offer it again. Several may pass in one call, and each then gets a window.
    if (global.chall[challenge] != chall_locked || global.level < offer_level(challenge)) continue;
    global.chall[challenge] = chall_open;
    stage.spawn<quest_open>({}, challenge);
  }
}

void draw_challenge_details(canvas& out, const challenge_layout& layout, challenge_id challenge,
                            chall_state state, language lang) {
  const challenge_row& row = row_of(challenge);
  print_picture(out, *row.portrait.sheet, row.portrait.frame, layout.portrait, portrait_width);
  out.text(row.description[lang], layout.description, print);
  draw_reward(out, layout, row.prize, lang);
  // The verdict follows the challenge's state and compares no levels: anything but locked reads as
  // YES.
  draw_level_gate(out, layout, offer_level(challenge), state != chall_locked, lang);
}

quest_open::quest_open(challenge_id offered)
    : window(layer::upper_window, hero_hold::hold_and_stop),
      quest(offered),
      accept_{.area = accept_zone, .face = {sprite::worldmap_button2, sprite::worldmap_button2_ru}},
      later_{.area = later_zone, .face = {sprite::worldmap_button3, sprite::worldmap_button3_ru}} {}

void quest_open::on_open() {
  pos = centre;
  picture = &sprite::quest_open;
  // The parchment has a frame for each language.
  frame = lang();
}

void quest_open::on_press_at(vec2 point) {
  // Closing acts on the press itself and returns at once, so the buttons get no press from a
  // window that is going. The two buttons act on release.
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
  // An offered challenge has been opened already, so its state is passed as a constant and the
  // gate shows YES.
  draw_challenge_details(page, offer_layout, quest, chall_open, lang());
  accept_.draw(page, lang());
  later_.draw(page, lang());
}

}  // namespace mirefall
