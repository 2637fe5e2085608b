/*
 * Drives the game one frame at a time for the tests, with scenes they build themselves and dice
 * they can pin. Each touch is followed by a frame, so the game has reacted before the test looks.
 * Sounds are gathered as the frames run, while texts and sprites are read from the latest picture.
 */
#include "support/fixture.h"

#include "core/class_template.h"
#include "core/controller_duties.h"

namespace mirefall {

void test_game::enter(scene which, std::function<void()> build) {
  // Stored first, because entering the scene is what calls for the build.
  custom_build_ = std::move(build);
  enter_scene(static_cast<int>(which));
}

void test_game::open_doors() {
  if (has_doors) game::open_doors();
}

void test_game::build_scene(int number) {
  if (!custom_build_) return game::build_scene(number);
  spawn<controller_duties>({});
  // The builder is taken out before it runs, so it serves one scene only and the next falls back
  // to the game's own.
  std::exchange(custom_build_, {})();
}

game_test::game_test() {
  global.guid.fill(true);
  stage.saves.write_tutorial_flags(0, static_cast<int>(global.guid.size()) - 1);
  stage.enter(scene::startup, [] {});
  stage.dice.rig([this](int low, int high) -> std::optional<int> {
    // The bounds must match exactly: forcing 0 to 8 leaves a draw from 0 to 10 alone. With nothing
    // forced and the highest not asked for, the real dice decide.
    if (const auto forced = forced_.find({low, high}); forced != forced_.end()) return forced->second;
    return highest_ ? std::optional{high} : std::nullopt;
  });
}

void game_test::new_hero(hero_class of) {
  // Replacing the controller draws with the highest setting off; it is put back afterwards. Forced
  // draws still apply.
  const bool highest = std::exchange(highest_, false);
  stage.replace_controller();
  highest_ = highest;
  apply_class_template(global, of);
  global.dg = global.dungeongame = damned_rock;
}

void game_test::wait(int frames) {
  for (int i = 0; i < frames; ++i) {
    stage.run_frame();
    for (const sound_command& sound : stage.sounds()) {
      const bool starts =
          sound.action == sound_command::verb::play || sound.action == sound_command::verb::loop;
      if (starts) heard.emplace_back(sound.clip->name);
    }
  }
}

// Returns 0 if the condition already holds. It is tested once more after the last frame, so it
// should have no side effects; a timeout fails the test but lets it run on.
int game_test::wait_until(const std::function<bool()>& done, int limit) {
  int frames = 0;
  for (; frames < limit && !done(); ++frames) wait(1);
  if (!done()) ADD_FAILURE() << "still waiting after " << limit << " frames";
  return frames;
}

void game_test::press(vec2 at) {
  stage.press(at);
  wait(1);
}

void game_test::move(vec2 to) {
  stage.move(to);
  wait(1);
}

void game_test::release() {
  stage.release();
  wait(1);
}

void game_test::back() {
  stage.back();
  wait(1);
}

void game_test::tap(vec2 at) {
  press(at);
  release();
}

void game_test::drag(vec2 from, vec2 to) {
  press(from);
  move(to);
  release();
}

void game_test::force(int low, int high, int result) { forced_[{low, high}] = result; }

std::vector<std::string> game_test::texts() const {
  std::vector<std::string> found;
  for (const draw_command& command : stage.picture()) {
    if (const auto* text = std::get_if<text_command>(&command)) found.push_back(text->text);
  }
  return found;
}

std::vector<sprite_command> game_test::drawn(const sprite_sheet& sheet) const {
  std::vector<sprite_command> found;
  for (const draw_command& command : stage.picture()) {
    const auto* sprite = std::get_if<sprite_command>(&command);
    // Sheets are compared by address, so a copy of one would match nothing.
    if (sprite != nullptr && sprite->sheet == &sheet) found.push_back(*sprite);
  }
  return found;
}

}  // namespace mirefall
