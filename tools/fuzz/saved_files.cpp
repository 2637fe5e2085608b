// A libFuzzer target for the three kinds of saved file. Whatever one of them holds, the game must start; and
// a slot that loads goes on into a second of play, the bag and the skill window.
//
// The first byte of the input picks the file, the class and how to take the rest: as the file's text, or as
// changes to the numbers of a sound file, which gets past the parser and at the rules far more often.

#include <cstdint>
#include <cstdlib>
#include <span>

#include "app/game.h"
#include "core/saved_fields.h"
#include "core/window.h"
#include "frontend/career.h"
#include "platform/settings_text.h"

namespace mirefall {
namespace {

using bytes = std::span<const std::uint8_t>;

enum saved_file { options_file, progress_file, slot_file, kinds_of_file };

/// Every four bytes name a field and give it a value in or just outside its range: small, or near an end.
std::string altered(global_controll sound, saved_file which, bytes changes) {
  std::vector<saved_field> fields;
  settings_text text;
  const auto note = [&](const saved_field& field, double value) {
    fields.push_back(field);
    text.set(field.section, field.full_key(), value);
  };
  if (which == options_file) visit_options(sound, note);
  if (which == progress_file) visit_progress(sound, note);
  if (which == slot_file) visit_slot(sound, note);

  for (; changes.size() >= 4; changes = changes.subspan(4)) {
    const saved_field& field = fields[(changes[0] * 256 + changes[1]) % fields.size()];
    const double step = changes[3] - 1;
    const std::array values{step, -step, step / 8, field.valid.low + step, field.valid.high - step};
    text.set(field.section, field.full_key(), values[changes[2] % values.size()]);
  }
  return text.text();
}

void run(game& played, int frames) {
  while (frames-- > 0) played.run_frame();
}

void play_a_little(game& played) {
  played.go_to(scene::map);
  run(played, 2);
  played.go_to(scene::mazeroom);
  run(played, frames_per_second);
  for (const auto open : {&game::open_bag, &game::open_skills}) {
    played.destroy_all<window>();
    (played.*open)();
    run(played, frames_per_second / 2);
  }
}

void try_file(bytes input) {
  if (input.empty()) return;
  const auto which = static_cast<saved_file>(input[0] % kinds_of_file);
  const auto hero = static_cast<hero_class>(input[0] / kinds_of_file % class_count + 1);
  const bool as_text = input[0] >= 128;
  input = input.subspan(1);

  memory_storage files;
  services host;
  game played(files, host, 1);
  pick_hero(played, hero);
  const std::string text =
      as_text ? std::string(input.begin(), input.end()) : altered(played.global, which, input);
  if (which == options_file) files.files[std::string(saved_files::options_name)] = text;
  if (which == progress_file) files.files[std::string(saved_files::progress_name)] = saved_files::crypt(text);
  if (which == slot_file) files.files[saved_files::slot_name(hero)] = saved_files::crypt(text);

  pick_hero(played, hero);
  const std::optional<hero_record> loaded = played.saves.read_slot(hero);
  if (loaded) {
    // A loaded hero, saved again, loads as he was.
    played.saves.write_slot();
    if (played.saves.read_slot(hero) != loaded) std::abort();
  }
  if (which != slot_file || loaded) play_a_little(played);

  // What the game writes, it must be able to read.
  played.saves.write_slot();
  if (played.global.hp > 0 && !played.saves.read_slot(hero)) std::abort();
}

}  // namespace
}  // namespace mirefall

// NOLINTNEXTLINE(readability-identifier-naming)
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  mirefall::try_file({data, size});
  return 0;
}
