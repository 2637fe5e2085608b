/*
 * Runs the menu within a level: a press holds a button and lifting the finger over it acts, while
 * the close zone acts on the press itself. One button closes the menu, two leave the level through
 * leave_for(), and the fourth spawns the options window. The menu lives on beneath the options and
 * draws nothing until they are gone.
 */
#include "screens/gui_pause.h"

#include "media/fonts.h"
#include "media/inks.h"
#include "screens/gui_options.h"

namespace mirefall {
namespace {

constexpr phrase warning_title{"WARNING!", "ВНИМАНИЕ!"};
constexpr phrase warning{"If you leave the level,#unsaved data will be#lost.",
                         "Покинув уровень, вы#потеряете все#несохраненные данные."};

}  // namespace

void gui_pause::on_open() {
  picture = &sprite::gui_pause;
  frame = lang();
  // The zones are measured from this point, so they can be negative: resume_zone's left edge,
  // -116, lands at x 124.
  pos = {240, 300};
}

void gui_pause::on_press_at(vec2 point) {
  if (clicked(stage(), close_zone, point)) return destroy();
  for (button* control : {&resume_, &main_menu_, &heroes_, &options_}) control->press(stage(), point);
}

void gui_pause::on_release_at(vec2 point) {
  if (resume_.release(point)) destroy();
  if (main_menu_.release(point)) leave_for(scene::menu);
  if (heroes_.release(point)) leave_for(scene::charselect);
  if (options_.release(point)) spawn<gui_options>({});
}

void gui_pause::leave_for(scene next) {
  // A challenge ends through its own call, which is told where to go next; other scenes are left
  // directly.
  if (stage().in_scene(scene::challenge)) return stage().give_up_challenge(next);
  stage().go_to(next);
}

void gui_pause::on_release_anywhere() {
  // This also clears a button that the finger slid off before lifting.
  for (button* control : {&resume_, &main_menu_, &heroes_, &options_}) control->held = false;
}

void gui_pause::on_draw(canvas& out) const {
  if (stage().exists<gui_options>()) return;
  window::on_draw(out);
  canvas face = out.from(pos);
  for (const button* control : {&resume_, &main_menu_, &heroes_, &options_}) control->draw(face, lang());
  face.shadowed_text(warning_title[lang()], {-118, 104}, {.font = &font::font1, .fill = ink::heading},
                     ink::parchment);
  face.shadowed_text(warning[lang()], {-118, 128}, {.font = &font::font2, .fill = ink::prose},
                     ink::parchment);
}

}  // namespace mirefall
