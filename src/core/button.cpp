/*
 * Tests taps against zones, with a click sound for each hit, and draws a button's face in the
 * player's language.
 */
#include "core/button.h"

#include "media/sounds.h"

namespace mirefall {

bool clicked(game_world& stage, const zone& area, vec2 point) {
  if (!area.hit(point)) return false;
  stage.audio.play(sound::click);
  return true;
}

bool button::press(game_world& stage, vec2 point) {
  if (!clicked(stage, area, point)) return false;
  held = true;
  return true;
}

void button::draw(canvas& out, language lang, int frame) const {
  // A button without a face draws nothing.
  if (const sprite_sheet* sheet = face[lang]) out.sprite(*sheet, frame, area.corner() + sheet->origin);
}

}  // namespace mirefall
