#include "meta/guid.h"

#include "core/arithmetic.h"
#include "dungeon/quest_open.h"
#include "media/fonts.h"
#include "media/inks.h"

namespace mirefall {
namespace {

constexpr vec2 resting_place{270, 280};
constexpr double slide_length = 400;
constexpr double slide_speed = 10;
constexpr int page_delay = 5;

}  // namespace

// One page at a time: a chain whose moment comes under another page is not begun, and as it is still unseen,
// its next moment begins it (a first kill's lesson comes with a later kill).
bool guid::show(game_world& stage, guide_chain chain) {
  if (stage.global.guid_off || stage.global.guid.at(chain) || stage.exists<guid>()) return false;
  stage.spawn<guid>(resting_place + vec2{slide_length, 0}, chain);
  return true;
}

bool guid::arrived() const { return pos == resting_place; }

bool guid::keeps_finger_from(const window& behind) const {
  return dynamic_cast<const quest_open*>(&behind) == nullptr;
}

void guid::on_open() { picture = &sprite::guid; }

void guid::on_press_at(vec2 point) {
  if (arrived() && next_.press(stage(), point)) start(timer::next, page_delay);
}

void guid::on_timer(int /*timer*/) {
  if (untold_.size() == 1) return finish(untold_.front().chain);
  untold_ = untold_.subspan(1);
  next_.held = false;
}

void guid::finish(guide_chain chain) {
  global().guid.at(chain) = true;
  stage().saves.write_tutorial_flags(0, saved_files::last_chain_flag);
  destroy();
  if (chain == chain_first_level) stage().show_hint(hint_inventory);
}

void guid::on_step() { approach(pos.x, resting_place.x, slide_speed); }

void guid::on_draw(canvas& out) const {
  window::on_draw(out);
  canvas panel = out.from(pos);
  next_.draw(panel, lang());
  panel.shadowed_text(untold_.front().text[lang()], {-146, -82},
                      {.font = &font::font2, .fill = ink::black, .line_pitch = 20}, ink::parchment, {1, 1});
  out.sprite(sprite::guid_portrait, 0, resting_place - pos);
}

}  // namespace mirefall
