#include "dungeon/banners.h"

#include <algorithm>

#include "core/arithmetic.h"
#include "core/message.h"
#include "dungeon/challenges.h"
#include "dungeon/luck.h"
#include "level/maze_ctrl.h"
#include "media/sounds.h"

namespace mirefall {
namespace {

constexpr vec2 banner_start{view_width / 2.0, 300};
/// A banner in full sight gains one part in so many of its height each frame.
constexpr double rise_inertia = 20;
/// The opacity up to which it sparkles.
constexpr double sparkles_until = 0.2;

constexpr one_based<achievement, dungeon_count> full_set_awards{
    achiv_five_damned_rock, achiv_five_dark_forest, achiv_five_grim_castle};
constexpr int deaths_of_a_loser = 10;

}  // namespace

void banner_rise::begin(game_entity& banner) const {
  banner.frame = banner.stage().global.lang;
  banner.look.alpha = 0;
  banner.pos = banner_start - vec2{0, height_};
}

void banner_rise::step(game_entity& banner) {
  // One that waits beyond the top for a popup must not run off to infinity.
  if (out_of_sight()) return;
  approach(banner.look.alpha, 1, 0.05);
  height_ += banner.look.alpha * height_ / rise_inertia;
  banner.pos = banner_start - vec2{0, height_};

  game_world& stage = banner.stage();
  if (banner.look.alpha < sparkles_until)
    stage.scatter(stage.global.particles.start, banner.scene_pos() + vec2{0, 10}, {216, 10}, 10);
}

void ques_compliter::on_create() {
  pin_to_view();
  picture = &sprite::ques_compliter;
  depth = layer::outcome;
  rise_.begin(*this);

  play(sound::achiv);
  give_back();
  reveal_minimap();
  award_full_sets();
}

void ques_compliter::on_step() {
  rise_.step(*this);
  if (rise_.out_of_sight()) destroy();
}

// The maxima are worked out anew, as he keeps what he has put on or learned meanwhile.
void ques_compliter::give_back() const {
  const hero_state& before = level_of(stage()).snapshot.value();
  hero_state& now = global();
  (now.own_body ? now.own_body->hp : now.hp) = before.hp;
  now.mana = before.mana;
  now.key = before.key;
  now.update_maxima();
}

void ques_compliter::reveal_minimap() const {
  maze_ctrl& level = level_of(stage());
  for (const tile at : every_tile) level.dmap.set(at, level.walls[at] ? dmap_wall : dmap_path);
  for (const luck& hatch : stage().all<luck>()) level.dmap.set(hatch.pos, dmap_luck);
}

void ques_compliter::award_full_sets() const {
  const auto done = [&](challenge_id challenge) { return global().chall[challenge] == chall_done; };
  for (const dungeon_number dungeon : {damned_rock, dark_forest, grim_castle}) {
    if (std::ranges::all_of(challenges_of(dungeon), done)) stage().unlock(full_set_awards[dungeon]);
  }
}

defeat_banner::defeat_banner(const sprite_sheet& sheet) : window(layer::outcome, hero_hold::none) {
  picture = &sheet;
}

void defeat_banner::on_open() {
  rise_.begin(*this);
  play(sound::dead);
  for (luck& hatch : stage().all<luck>()) hatch.cancel_question();
  // Also the question whose YES gave the challenge up: left open, it would lie over the banner and still
  // answer there.
  stage().destroy_all<message>();
  stage().cancel_closing_doors();
}

// So late in the frame that nothing touches the hero afterwards.
void defeat_banner::on_end_step() {
  if (rise_.out_of_sight()) end_scene();
}

ques_failed::ques_failed() : defeat_banner(sprite::ques_failed) {}

// He leaves with all that he came in with, the quick slots and the worn items too, so that nothing he moved
// between his bag and his body meanwhile is lost or doubled, and his bonuses match what he wears.
void ques_failed::end_scene() {
  static_cast<hero_state&>(global()) = level_of(stage()).snapshot.value();
  stage().leave_challenge();
}

game_over::game_over() : defeat_banner(sprite::game_over) {}

void game_over::on_open() {
  defeat_banner::on_open();
  ++global().death;
  stage().saves.write_progress(progress_part::deaths);
  if (global().death == deaths_of_a_loser) stage().unlock(achiv_loser);
}

void game_over::end_scene() {
  if (!stage().is_open(panel::achievement)) stage().go_to(scene::book2);
}

}  // namespace mirefall
