// A libFuzzer target for the three kinds of saved file. Whatever one of them holds, the game must start; and
// a slot that loads goes on into a second of play, the bag and the skill window, in which the rules that the
// bot watches must hold after every frame. Every slot that the game writes meanwhile must load again.
//
// The first byte of the input picks the file, the class and how to take the rest: as the file's text, as
// changes to the numbers of a sound file, which gets past the parser and at the rules far more often, or as
// changes to its lines and section headers, which get at the layout.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>

#include "app/game.h"
#include "bot/invariants.h"
#include "bot/slot_watch.h"
#include "core/saved_fields.h"
#include "core/window.h"
#include "frontend/career.h"
#include "platform/settings_text.h"

namespace mirefall {
namespace {

using bytes = std::span<const std::uint8_t>;

enum saved_file { options_file, progress_file, slot_file, kinds_of_file };
enum input_shape { as_numbers, as_lines, as_text };

/// Of the first byte below 128, which picks a file and a class in each of these.
constexpr int files_and_classes = kinds_of_file * class_count;

/// The fields of a sound file, and its text.
struct sound_file {
  std::vector<saved_field> fields;
  settings_text text;
};

sound_file sound_file_of(global_controll sound, saved_file which) {
  sound_file file;
  const auto note = [&](const saved_field& field, double value) {
    file.fields.push_back(field);
    file.text.set(field.section, field.full_key(), value);
  };
  if (which == options_file) visit_options(sound, note);
  if (which == progress_file) visit_progress(sound, note);
  if (which == slot_file) visit_slot(sound, note);
  return file;
}

/// Every four bytes name a field and give it a value in or just outside its range: small, or near an end.
std::string altered(sound_file file, bytes changes) {
  for (; changes.size() >= 4; changes = changes.subspan(4)) {
    const saved_field& field = file.fields[(changes[0] * 256 + changes[1]) % file.fields.size()];
    const double step = changes[3] - 1;
    const std::array values{step, -step, step / 8, field.valid.low + step, field.valid.high - step};
    file.text.set(field.section, field.full_key(), values[changes[2] % values.size()]);
  }
  return file.text.text();
}

enum line_change { remove_line, repeat_line, move_line, insert_header, kinds_of_change };

/// Every five bytes remove a line, repeat or move it elsewhere, or put a header of the file before it.
std::string reshaped(const sound_file& file, bytes changes) {
  std::vector<std::string> lines;
  const std::string text = file.text.text();
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  const std::vector<std::string> sections = file.text.section_names();
  for (; changes.size() >= 5 && !lines.empty(); changes = changes.subspan(5)) {
    const auto from = static_cast<std::ptrdiff_t>((changes[1] * 256 + changes[2]) % lines.size());
    const int to = changes[3] * 256 + changes[4];
    const std::string line = lines[from];
    switch (static_cast<line_change>(changes[0] % kinds_of_change)) {
      case remove_line:
        lines.erase(lines.begin() + from);
        break;
      case repeat_line:
        lines.insert(lines.begin() + to % static_cast<int>(lines.size() + 1), line);
        break;
      case move_line:
        lines.erase(lines.begin() + from);
        lines.insert(lines.begin() + to % static_cast<int>(lines.size() + 1), line);
        break;
      case insert_header:
      case kinds_of_change:
        lines.insert(lines.begin() + from, "[" + sections[to % sections.size()] + "]");
        break;
    }
  }
  std::string joined;
  for (const std::string& line : lines) joined.append(line).push_back('\n');
  return joined;
}

void fail(std::string_view why) {
  std::fprintf(stderr, "%.*s\n", static_cast<int>(why.size()), why.data());
  std::abort();
}

/// What the game writes, it must be able to read.
void read_back(game& played, slot_watch& files) {
  if (const auto refused = unreadable_slot(played, files)) fail(*refused);
}

void run(game& played, slot_watch& files, int frames) {
  while (frames-- > 0) {
    played.run_frame();
    if (const auto broken = broken_invariant(played)) fail(*broken);
    read_back(played, files);
  }
}

void play_a_little(game& played, slot_watch& files) {
  played.go_to(scene::map);
  run(played, files, 2);
  // Only the dungeon panel leads from the map into a level, and it names the dungeon played, where the map
  // holds 0 for a hero at a first level.
  played.global.dungeongame = played.global.dg = played.global.setting();
  played.go_to(scene::mazeroom);
  run(played, files, frames_per_second);
  for (const auto open : {&game::open_bag, &game::open_skills}) {
    played.destroy_all<window>();
    (played.*open)();
    run(played, files, frames_per_second / 2);
  }
}

void try_file(bytes input) {
  if (input.empty()) return;
  const auto which = static_cast<saved_file>(input[0] % kinds_of_file);
  const auto hero = static_cast<hero_class>(input[0] / kinds_of_file % class_count + 1);
  const input_shape shape = input[0] >= 128                    ? as_text
                            : input[0] / files_and_classes % 2 ? as_lines
                                                               : as_numbers;
  input = input.subspan(1);

  memory_storage files;
  slot_watch watched{files};
  services host;
  game played(watched, host, 1);
  pick_hero(played, hero);
  read_back(played, watched);
  const sound_file sound = sound_file_of(played.global, which);
  const std::string text = shape == as_text    ? std::string(input.begin(), input.end())
                           : shape == as_lines ? reshaped(sound, input)
                                               : altered(sound, input);
  if (which == options_file) files.files[std::string(saved_files::options_name)] = text;
  if (which == progress_file) files.files[std::string(saved_files::progress_name)] = saved_files::crypt(text);
  if (which == slot_file) files.files[saved_files::slot_name(hero)] = saved_files::crypt(text);

  pick_hero(played, hero);
  read_back(played, watched);
  const std::optional<hero_record> loaded = played.saves.read_slot(hero);
  if (loaded) {
    // A loaded hero, saved again, loads as he was.
    played.saves.write_slot();
    read_back(played, watched);
    if (played.saves.read_slot(hero) != loaded) std::abort();
  }
  if (which != slot_file || loaded) play_a_little(played, watched);

  played.saves.write_slot();
  read_back(played, watched);
}

}  // namespace
}  // namespace mirefall

// NOLINTNEXTLINE(readability-identifier-naming)
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  mirefall::try_file({data, size});
  return 0;
}
