/*
 * Shows the chosen dungeon's challenges, blurb and progress, and turns taps into a new run, a
 * resumed run or an entered challenge. The panel grows step by step and ignores presses until it
 * has its full size. A press on a row only records the challenge in challengeselect_; from then on
 * its sheet is drawn over the panel, and presses go to the sheet's buttons instead of the rows.
 * Buttons are pressed in on_press_at and act in on_release_at.
 */
#include "frontend/dungeon_panel.h"

#include <algorithm>
#include <string>

#include "dungeon/challenges.h"
#include "dungeon/quest_open.h"
#include "frontend/difficulty_panel.h"
#include "frontend/scenery.h"
#include "media/fonts.h"
#include "media/inks.h"

namespace mirefall {
namespace {

constexpr text_style print{.font = &font::font2, .fill = ink::prose};
constexpr vec2 row_to_title{-130, -9};
constexpr int levels_per_boss = 5;

// Offsets from the panel's pos, because draw_sheet gets a canvas already moved there.
constexpr challenge_layout sheet_layout{.portrait = {-128, 110},
                                        .description = {-52, 74},
                                        .reward_caption = {{-178, 193}, {-178, 184}},
                                        .potions = {{{-44, 202}, {28, 202}, {-8, 202}}},
                                        .extra = {106, 202},
                                        .extra_amount = {130, 193},
                                        .level_gate = {-96, 244}};

constexpr one_based<phrase, dungeon_count> blurbs{{{
    {"The caves are cold and the walls are damp,#but the dragon below is always glad#to give a guest a warm "
     "welcome.",
     "В пещерах холодно и сыро,#зато дракон всегда готов#оказать гостю самый тёплый приём."},
    {"No bird sings here and no twig snaps,#for the whole forest knows#that the dragon is best left asleep.",
     "Здесь не поют птицы и не хрустят ветки:#весь лес знает,#что дракона лучше не будить."},
    {"Welcome, the dragon is expecting you,#and do mind your step:#the earlier heroes are still lying about.",
     "Добро пожаловать, дракон вас ждёт,#только смотрите под ноги:#прежних героев ещё не убрали."},
}}};

// The exception holds for the list of rows only: draw_sheet takes its heading straight from the
// challenge table.
std::string_view row_title(challenge_id challenge, language lang) {
  if (challenge == challenge_rat_hunt && lang == russian) return "Охота на мышей";
  return row_of(challenge).title[lang];
}

std::string out_of(int done, int all) { return std::to_string(done) + "/" + std::to_string(all); }

}  // namespace

void dunginfo::on_open() {
  picture = &sprite::dunginfo;
  // All dungeons of one language come before those of the next: dungeon 2 in language 1 has frame
  // 1 + dungeon_count.
  frame = global().dg - 1 + dungeon_count * lang();
  // grown() compares the scale with exactly 1, so presses, the blurb and the row titles wait until
  // on_step has added its ten steps of 0.1.
  look.scale = {};
  stage().show_guide(chain_dungeon_info);
}

void dunginfo::on_press_at(vec2 point) {
  if (!grown()) return;
  if (clicked(stage(), close_zone, point)) {
    // Closing at level 1 drops the run. start_or_resume would not resume it either, since it asks
    // for a level above 1.
    if (global().dunge == 1) global().dungeongame = no_run;
    destroy();
  } else if (challengeselect_ == no_challenge) {
    start_.press(stage(), point);
    press_row(point);
  } else {
    // back_zone and start_zone overlap for x from 50 to 130, so only one set of buttons may hear a
    // press: the sheet's own while it is open.
    accept_.press(stage(), point);
    back_.press(stage(), point);
  }
}

void dunginfo::press_row(vec2 point) {
  if (global().dungeon[sign_number(global().dg)] == dungeon_done) return;
  for (const challenge_id challenge : challenges_of(global().dg)) {
    // A locked challenge still opens its sheet, but there the accept button is drawn disabled and
    // on_release_at does not enter it.
    if (global().chall[challenge] != chall_done && row_zone(challenge).hit(point))
      challengeselect_ = challenge;
  }
}

void dunginfo::on_release_at(vec2 point) {
  if (start_.take()) start_or_resume();
  // release() stands first so that it runs for a locked challenge too; with the operands swapped,
  // the short circuit would skip it.
  if (accept_.release(point) && global().chall[challengeselect_] == chall_open) {
    stage().enter_challenge(challengeselect_);
  }
  if (back_.release(point)) global().challengeselect = challengeselect_ = no_challenge;
}

// A run is resumed only from its own dungeon. With dungeongame 2 and dunge 4, dungeon 2 shuts the
// doors at once, while dungeon 1 asks for a difficulty.
void dunginfo::start_or_resume() {
  if (global().dunge > 1 && global().dungeongame == global().dg) {
    stage().close_doors();
  } else {
    spawn<difficulty_panel>(difficulty_panel::place);
  }
}

void dunginfo::on_step() { grow(look, 0.1); }

void dunginfo::on_draw(canvas& out) const {
  window::on_draw(out);
  canvas page = out.from(pos);
  draw_rows(page);
  if (grown()) {
    start_.draw(page, lang());
    page.text(blurbs[global().dg][lang()], {-178, -99}, print);
  }
  draw_statistics(page);
  if (challengeselect_ != no_challenge) draw_sheet(page);
}

void dunginfo::draw_rows(canvas& out) const {
  constexpr int frames_per_language = 3;
  for (const challenge_id challenge : challenges_of(global().dg)) {
    const vec2 centre = row_zone(challenge).centre();
    // The state picks the frame within a language's three. look makes the picture grow with the
    // panel, though its centre stays where it will end up.
    out.sprite(sprite::dungquest, global().chall[challenge] + frames_per_language * lang(), centre, look);
    if (grown()) out.text(row_title(challenge, lang()), centre + row_to_title, print);
  }
}

void dunginfo::draw_statistics(canvas& out) const {
  const global_controll& hero = global();
  const auto challenges_done = std::ranges::count_if(
      challenges_of(hero.dg), [&](challenge_id challenge) { return hero.chall[challenge] == chall_done; });
  // Rounds to the nearest, not down: level 12 gives 2.4 and shows 2, level 13 gives 2.6 and shows
  // 3.
  const int bosses = rounded(1.0 * hero.dunge / levels_per_boss);

  vec2 at{-18, 268};
  for (const std::string& line : {out_of(hero.dunge, levels_per_dungeon), std::to_string(hero.kills[hero.dg]),
                                  out_of(bosses, levels_per_dungeon / levels_per_boss),
                                  out_of(static_cast<int>(challenges_done), challenges_per_dungeon)}) {
    out.text(line, at, print);
    at.y += 22;
  }
}

void dunginfo::draw_sheet(canvas& out) const {
  constexpr int frames_per_language = 2;
  constexpr int disabled = 2;
  const chall_state state = global().chall[challengeselect_];
  // row_zone counts upwards from the lowest row, so the last challenge has the top one. The
  // sheet's heading goes there whichever challenge was picked.
  const vec2 top_row = row_zone(challenges_of(global().dg).back()).centre();

  // Two frames per language are enough here, because press_row does not pick a challenge that is
  // done.
  out.sprite(sprite::dungquest_open, state + frames_per_language * lang(), top_row);
  out.text(row_of(challengeselect_).title[lang()], top_row + row_to_title, print);
  draw_challenge_details(out, sheet_layout, challengeselect_, state, lang());
  if (state == chall_locked) {
    accept_.draw(out, lang(), disabled);
  } else {
    accept_.draw(out, lang());
  }
  back_.draw(out, lang());
}

}  // namespace mirefall
