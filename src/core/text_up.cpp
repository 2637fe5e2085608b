/*
 * Spawns short texts that rise, fade and destroy themselves; the phrase and damage forms only
 * build the string and pass it to the first text_up.
 */
#include "core/text_up.h"

#include "core/arithmetic.h"
#include "media/fonts.h"

namespace mirefall {

text_up_popup& text_up(const game_entity& over, std::string text, text_colours colours) {
  return over.stage().spawn<text_up_popup>(over.scene_pos(), std::move(text), colours);
}

text_up_popup& text_up(const game_entity& over, const phrase& word, text_colours colours) {
  return text_up(over, std::string(word[over.stage().global.lang]), colours);
}

void show_damage(const game_entity& over, double amount, text_colours colours, std::string_view label) {
  std::string text = "-" + number_text(amount);
  // An amount of 7 with the label X becomes "-7#X", where the # starts the second line.
  if (!label.empty()) text.append("#").append(label);
  text_up(over, std::move(text), colours);
}

void text_up_popup::on_create() {
  pos.y -= 40;
  velocity.y = -4;
  depth = -2 * pos.y;
}

void text_up_popup::on_step() {
  // From full opacity the fade takes about 50 frames at 0.02 each, and then ends the popup.
  if (approach(look.alpha, 0, 0.02)) destroy();
  // A sale's text is put in front of the bag, and stays there while the bag is open.
  if (!stage().is_open(panel::bag)) depth = -2 * pos.y;
}

void text_up_popup::on_draw(canvas& out) const {
  text_style style{
      .font = &font::font3, .alignment = align::centre, .fill = colours_.outline, .alpha = look.alpha};
  // The outline is four copies shifted by 2 pixels, drawn first so that the fill covers their
  // middle.
  for (const vec2 side : {vec2{2, 0}, vec2{-2, 0}, vec2{0, 2}, vec2{0, -2}})
    out.text(text_, pos + side, style);
  style.fill = colours_.fill;
  out.text(text_, pos, style);
}

}  // namespace mirefall
