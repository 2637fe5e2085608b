/*
 * Shows a box that asks or tells: an empty action makes it a notice, and that one test picks both
 * the picture and the buttons that respond. YES runs the action and may leave the box open, OK
 * closes it at once, and NO closes it when a short timer ends.
 */
#include "core/message.h"

#include "media/fonts.h"
#include "media/sprites.h"

namespace mirefall {

message& message::ask(game_world& stage, const phrase& question, action on_yes, after_yes then) {
  return stage.spawn<message>(corner, question[stage.global.lang], std::move(on_yes), then);
}

message& message::tell(game_world& stage, const phrase& notice) { return ask(stage, notice, {}); }

// The text is only viewed, so its characters must outlive the box.
message::message(std::string_view text, action on_yes, after_yes then)
    : window(layer::message, hero_hold::hold_and_stop),
      text_(text),
      on_yes_(std::move(on_yes)),
      then_(then) {}

void message::on_open() {
  picture = is_question() ? &sprite::message : &sprite::message2;
  frame = lang();
}

void message::on_press_at(vec2 point) {
  if (!is_question()) {
    if (clicked(stage(), ok_zone, point)) destroy();
  } else if (clicked(stage(), yes_zone, point)) {
    on_yes_(stage());
    if (then_ == after_yes::close) destroy();
  } else if (clicked(stage(), no_zone, point)) {
    start(timer::declined, 5);
  }
}

void message::on_draw(canvas& out) const {
  constexpr colour shadow{234, 213, 173};
  window::on_draw(out);
  out.shadowed_text(text_, pos + vec2{202, 84},
                    {.font = &font::font1, .alignment = align::centre, .fill = ink::black, .line_pitch = 16},
                    shadow, {0, 2});
}

}  // namespace mirefall
