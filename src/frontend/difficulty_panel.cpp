/*
 * Lets the player step through three difficulties and begin a run. A press only marks a button and
 * starts a short timer, whose end carries out what the marked buttons stand for. The choice lives
 * in the panel and is copied into the controller at each turn, unless a run is in progress: then
 * it travels with the answer to the warning.
 */
#include "frontend/difficulty_panel.h"

#include <array>

#include "core/message.h"
#include "frontend/career.h"
#include "frontend/scenery.h"
#include "media/fonts.h"
#include "media/inks.h"

namespace mirefall {
namespace {

struct difficulty_row {
  phrase title;
  phrase description;
};

/// In the order of `difficulty_level`.
constexpr auto difficulties = std::to_array<difficulty_row>({
    {{"Easy", "Легко"},
     {"Start with items.#After the death#of progress is#not lost.",
      "Начните с#предметами. После#смерти прогресс#не теряется."}},
    {{"Medium", "Средне"},
     {"Start with items.#After the death#of progress is#lost.",
      "Начните с#предметами. После#смерти прогресс#теряется."}},
    {{"Hard", "Сложно"},
     {"Start with no#items. After the#death of progress#is lost.",
      "Начните без#предметов. После#смерти прогресс#теряется."}},
});

constexpr phrase new_run_warning{"Warning! Progress#current character will be#lost. Continue?",
                                 "Внимание! Прогресс#текущего персонажа будет#потерян. Продолжить?"};

}  // namespace

void difficulty_panel::on_open() {
  picture = &sprite::difficulty;
  frame = lang();
  choice_ = global().difficulty;
}

void difficulty_panel::on_press_at(vec2 point) {
  for (button* each : {&left_arrow_, &right_arrow_, &start_, &back_}) {
    // One timer serves all four buttons, so a further press that hits puts off the earlier ones
    // too.
    if (each->press(stage(), point)) start(timer::act, 5);
  }
}

void difficulty_panel::on_timer(int timer) {
  if (timer == timer::let_go) {
    for (button* each : {&left_arrow_, &right_arrow_, &start_, &back_}) each->held = false;
    return;
  }
  // The arrows come before start, so a turn marked during the same wait already counts for the run
  // that begins.
  if (left_arrow_.take()) turn_choice(-1);
  if (right_arrow_.take()) turn_choice(1);
  if (start_.take()) start_or_warn();
  if (back_.take()) destroy();
}

void difficulty_panel::turn_choice(int steps) {
  constexpr int count = difficulties.size();
  // Adding count keeps a turn to the left off negative numbers: from 0 it gives (0 + 3 - 1) % 3 =
  // 2.
  choice_ = static_cast<difficulty_level>((choice_ + count + steps) % count);
  // A run in progress keeps the terms on which it was begun.
  if (!run_in_progress()) global().difficulty = choice_;
}

void difficulty_panel::start_or_warn() {
  // No difficulty is passed, since the turns have already put it into the controller.
  if (!run_in_progress()) return start_run(stage());
  // The warning stays under the closing doors, which let no finger through to it.
  message::ask(
      stage(), new_run_warning, [chosen = choice_](game_world& stage) { start_run_anew(stage, chosen); },
      message::after_yes::stay);
}

void difficulty_panel::on_draw(canvas& out) const {
  window::on_draw(out);
  canvas inside = out.from(pos);
  // The arrows' zones are taller than their pictures.
  canvas lowered = inside.from({0, 6});
  left_arrow_.draw(lowered, lang());
  right_arrow_.draw(lowered, lang());

  // The table is indexed by the value of the enum, so both must keep the same order and length;
  // `at` throws for a value beyond the table.
  const difficulty_row& row = difficulties.at(choice_);
  inside.shadowed_text(row.title[lang()], {0, -96},
                       {.font = &font::font3, .alignment = align::centre, .fill = plate_ink::light},
                       plate_ink::soot);
  inside.shadowed_text(row.description[lang()], {0, -10},
                       {.font = &font::font2, .alignment = align::centre, .fill = ink::prose}, ink::parchment,
                       {1, 1});
  start_.draw(inside, lang());
  back_.draw(inside, lang());
}

}  // namespace mirefall
