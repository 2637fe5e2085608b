/*
 * Puts up short hints, each a label with an arrow that bobs below it, and keeps back a hint whose
 * tutorial flag is already set. `show` looks the kind up in the table, tests its flag and its need
 * to wait, then spawns the panel and, where the row asks for it, sets and saves the flag. From
 * then on each step moves the bounce, which drawing adds to the arrow's height.
 */
#include "meta/help_panel.h"

#include <array>
#include <optional>

#include "media/fonts.h"
#include "media/inks.h"

namespace mirefall {
namespace {

struct hint_row {
  phrase text{};
  vec2 label{};
  double arrow_x = 0;
  std::optional<int> flag{};  ///< The tutorial flag that keeps it from showing again.
  bool sets_flag = false;     ///< As it appears.
  bool waits = false;         ///< For the other hints to go.
};

// clang-format off
/// In the order of `hint_kind`.
constexpr auto hints = std::to_array<hint_row>({
    {.text = {"Press the Inventory Button", "Нажмите на кнопку Инвентаря"},
     .label = {240, 580}, .arrow_x = 240},
    {.text = {"Press the Improvements", "Нажмите на кнопку Развития"},
     .label = {240, 580}, .arrow_x = 140, .flag = 11, .sets_flag = true},
    {.text = {"Drag items there to sell", "Перетащите предмет, чтобы продать"},
     .label = {280, 500}, .arrow_x = 420, .flag = 13, .sets_flag = true, .waits = true},
    {.text = {"Press and hold to see active effects", "Нажмите и удерживайте, чтобы#узнать действующие эффекты"},
     .label = {180, 580}, .arrow_x = 50, .flag = 12, .sets_flag = true, .waits = true},
    // The bag sets this one's flag as it closes.
    {.text = {"If you have problems with items,#configure them",
              "При проблемах с предметами,#настройте их кнопкой ниже"},
     .label = {240, 580}, .arrow_x = 190, .flag = 14},
});
// clang-format on

constexpr double bounce_height = 15;
constexpr int hold_frames = frames_per_second / 2;

}  // namespace

void help_panel::show(game_world& stage, hint_kind kind) {
  const hint_row& row = hints.at(kind);
  if (row.flag && stage.global.guid.at(*row.flag)) return;
  // Nothing is queued here: the hint is dropped with its flag still unset, so a later call can
  // show it.
  if (row.waits && stage.exists<help_panel>()) return;
  stage.spawn<help_panel>(row.label, kind);
  if (row.flag && row.sets_flag) {
    stage.global.guid.at(*row.flag) = true;
    stage.saves.write_tutorial_flags(*row.flag, *row.flag);
  }
}

void help_panel::on_create() {
  pin_to_view();
  picture = &sprite::help_panel;
  depth = layer::hint;
  stage().hold_hero();
  stage().free_hero(hold_frames);
}

// Sinks by 0.5 a step from 0 to 15, then jumps back to 0, so one bounce takes 31 steps.
void help_panel::on_step() { bounce_ = bounce_ < bounce_height ? bounce_ + 0.5 : 0; }

void help_panel::on_draw(canvas& out) const {
  game_entity::on_draw(out);
  const hint_row& row = hints.at(hint_);
  const std::string_view text = row.text[lang()];
  const bool two_lines = text.find('#') != std::string_view::npos;
  // With the label at 580, a single line starts at 570 and a pair at 552 and 576, which keeps both
  // clear of the arrow at 665 to 680.
  out.shadowed_text(text, pos - vec2{0, two_lines ? 28.0 : 10.0},
                    {.font = &font::font2, .alignment = align::centre, .fill = ink::black, .line_pitch = 24},
                    ink::parchment);
  out.sprite(sprite::help_arrow, 0, {row.arrow_x, pos.y + 85 + bounce_});
}

}  // namespace mirefall
