/*
 * Runs the options window: a press only marks a control as held and starts a timer, and on_timer()
 * then carries out whatever is held. Music, sound, guides and language are edited in place in the
 * global settings. OK writes those to the saves, while CANCEL and the close zone read the saved
 * ones back over them.
 */
#include "screens/gui_options.h"

#include "core/music.h"
#include "media/fonts.h"
#include "media/inks.h"
#include "media/sounds.h"

namespace mirefall {
namespace {

constexpr int action_delay = 5;
constexpr phrase language_name{"ENG", "РУС"};

void flip(bool& setting) { setting = !setting; }
void flip(language& lang) { lang = lang == english ? russian : english; }

void draw_toggle(canvas& out, const button& toggle, language lang, bool off) {
  // Frame 0 is on, 1 on and held, 2 off, 3 off and held.
  toggle.draw(out, lang, (off ? 2 : 0) + (toggle.held ? 1 : 0));
}

}  // namespace

void gui_options::on_open() {
  picture = &sprite::gui_options;
  frame = lang();
}

void gui_options::on_press_at(vec2 point) {
  if (close_zone.hit(point)) {
    // The click comes last, so that it obeys the sound setting that is back in force.
    drop_changes();
    play(sound::click);
    return destroy();
  }
  for (button* control : {&music_, &sound_, &guides_, &left_arrow_, &right_arrow_, &ok_, &cancel_}) {
    if (control->press(stage(), point)) start(timer::act, action_delay);
  }
}

// Whatever was pressed meanwhile acts together, the changes ahead of OK and CANCEL.
void gui_options::on_timer(int /*timer*/) {
  if (music_.take()) {
    flip(global().music_off);
    apply_music_setting(stage());
  }
  if (sound_.take()) {
    flip(global().sound_off);
    apply_sound_setting(stage());
  }
  if (guides_.take()) flip(global().guid_off);
  // With two languages both arrows do the same, and pressing both before the timer fires brings
  // back the first one.
  if (left_arrow_.take()) flip(global().lang);
  if (right_arrow_.take()) flip(global().lang);

  if (ok_.held) stage().saves.write_settings();
  // If both are held, OK has already written, so this reads the new settings back and they stay.
  if (cancel_.held) drop_changes();
  if (ok_.held || cancel_.held) destroy();
}

void gui_options::drop_changes() {
  stage().saves.read_settings();
  apply_music_setting(stage());
  apply_sound_setting(stage());
}

void gui_options::on_draw(canvas& out) const {
  window::on_draw(out);
  canvas face = out.from(pos);
  draw_toggle(face, music_, lang(), global().music_off);
  draw_toggle(face, sound_, lang(), global().sound_off);
  draw_toggle(face, guides_, lang(), global().guid_off);
  for (const button* control : {&left_arrow_, &right_arrow_, &ok_, &cancel_}) control->draw(face, lang());
  // x 239 is midway across the arrow zones, (118 + 360) / 2.
  face.shadowed_text(language_name[lang()], {239, 381},
                     {.font = &font::font3, .alignment = align::centre, .fill = ink::parchment}, ink::black);
}

}  // namespace mirefall
