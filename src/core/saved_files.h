// The options file, the progress file and the six save slots. Guarantees:
//  - a read writes nothing, and a write leaves either the old file or the new one, whole;
//  - no value that the game never writes ever reaches it;
//  - a slot is whole or absent: every key that the game writes stands once, in its own section, with a value
//    that the game writes, and its bonus sums and item powers are what it wears (unless its sheets await
//    their repair). Only the keys that slots from before them lack may be missing: the sheets, the dungeons'
//    states and kill counts, the dungeon played and the difficulty, which then read their defaults;
//  - options and progress read a missing key as its default;
//  - a damaged file is kept as `<name>.bad` before it is overwritten or deleted;
//  - a slot holds a living hero with his base values, and no hero lowers the shared progress.
#pragma once

#include <optional>
#include <string>

#include "core/global_controll.h"
#include "platform/files.h"

namespace mirefall {

/// What one occasion writes to the progress file. The other keys stay as they are.
enum class progress_part {
  descent,     ///< The percentages, the item collection and the count of all kills.
  completion,  ///< The dungeons' states and their kill counts.
  achievements,
  classes_played,
  recorded_levels,
  purchases,
  card_streak,
  deaths,
};

class saved_files {
 public:
  static constexpr std::string_view options_name = "options.ini";
  static constexpr std::string_view progress_name = "progress.vqr";
  /// The tutorial flags from 0 to this one are the guide's, and are written together.
  static constexpr int last_chain_flag = 10;
  static std::string slot_name(hero_class of);

  /// Turns the text of the progress file or a slot into its bytes on disk, and back.
  static std::string crypt(std::string bytes);

  saved_files(storage& files, global_controll& global) : files_(files), global_(global) {}

  void read_options();
  /// Reads the language and the three switches, and leaves the tutorial flags alone.
  void read_settings();
  /// Writes those four. With guides off, also clears the chains' flags in the file, though not in memory.
  void write_settings();
  void write_tutorial_flags(int first, int last);

  void read_progress();
  void write_progress(progress_part part);

  /// Nothing if the slot is missing or damaged. A pile of no units reads as an empty place.
  std::optional<hero_record> read_slot(hero_class of) const;
  /// Writes the hero now played, unless he is dead or there is none.
  void write_slot();
  void delete_slot(hero_class of);

 private:
  void keep_slot_if_damaged(hero_class of);

  storage& files_;
  global_controll& global_;
};

}  // namespace mirefall
