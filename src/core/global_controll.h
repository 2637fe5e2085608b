// All that outlives a scene, as plain values grouped by the file that keeps them.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string_view>

#include "core/codes.h"
#include "core/hero_state.h"
#include "core/particle_presets.h"
#include "media/language.h"

namespace mirefall {

/// Kept in the progress file, and again in each hero's slot, whose copy wins when he is picked.
struct exploits {
  one_based<dungeon_state, dungeon_count> dungeon{dungeon_open, dungeon_open, dungeon_open};  ///< By sign.
  one_based<int, dungeon_count> kills;                                                        ///< By dungeon.
  int killer = 0;                         ///< Kills in all, bosses included.
  one_based<int, challenge_count> quest;  ///< Carried along in both files; nothing changes it.

  bool operator==(const exploits&) const = default;
};

/// A hero and his run: what a save slot is made from.
struct hero_record : hero_state, exploits {
  int gold = 0;
  int level = 0;
  double ex = 0;    ///< Experience.
  double exup = 0;  ///< Experience that the next level takes.

  int dunge = 1;  ///< The level of the dungeon, 1 to 25.
  dungeon_number dungeongame = no_run;
  difficulty_level difficulty = medium;
  one_based<chall_state, challenge_count> chall;

  /// The dungeon whose pictures and monsters are used: the first when none is being played.
  dungeon_number setting() const { return dungeongame > no_dungeon ? dungeongame : damned_rock; }

  bool operator==(const hero_record&) const = default;
};

/// The options file.
struct player_options {
  language lang = english;
  bool guid_off = false;  ///< No lessons from the guide; hints still show.
  bool sound_off = false;
  bool music_off = false;
  std::array<bool, 15> guid{};  ///< Shown already: the guide's chains at 1 to 9, hints at 11 to 14.
};

inline constexpr int collection_size = 545;

/// The progress file: what all heroes share.
struct shared_progress {
  one_based<double, dungeon_count> progress;  ///< Percent of the whole game, by sign.
  one_based<bool, achievement_count> achiv;
  one_based<hero_class, class_count> ch;  ///< The classes played, in the order of their first play.
  one_based<int, class_count> lv;         ///< By class, the best level of a hero who has ended.
  int buy_itm = 0;                        ///< Purchases, counted up to ten.
  int win_pirat = 0;                      ///< Card games won in a row, counted up to five.
  int death = 0;
  /// Every kind of item ever picked up, in the order found.
  one_based<item_id, collection_size> collection = one_based<item_id, collection_size>::filled({-1, -1});
};

struct global_controll : hero_record, player_options, shared_progress {
  dungeon_number dg = no_dungeon;  ///< Chosen on the world map.
  challenge_id challengeselect = no_challenge;
  bool challengego = false;  ///< The challenge was entered from a level, which waits for its end.
  /// Where a challenge left by the pause window goes on to, once the dungeon scene has started on the way.
  std::optional<scene> sbr;
  bool debug = false;  ///< The hero came from a slot, so the bag offers its repair button once.
  particle_presets particles;
};

/// Shows a tool every number by name. An array's elements come one after another under one name.
using member_visitor = std::function<void(std::string_view name, bool in_array, double value)>;
void for_each_member(const global_controll& global, const member_visitor& visit);

}  // namespace mirefall
