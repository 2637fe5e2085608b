// The game's small enumerations. Their numbers are saved, or index pictures, so none may change.
#pragma once

namespace mirefall {

/// Also numbers the save slots.
enum hero_class : int {
  no_class = 0,
  vor = 1,   ///< The thief.
  mag = 2,   ///< The mage.
  voin = 3,  ///< The warrior.
  paladin = 4,
  necromant = 5,
  demonessa = 6,
};
inline constexpr int class_count = 6;

/// Both -1 and 0 stand for no dungeon.
enum dungeon_number : int { no_run = -1, no_dungeon = 0, damned_rock = 1, dark_forest = 2, grim_castle = 3 };
inline constexpr int dungeon_count = 3;
inline constexpr int levels_per_dungeon = 25;

/// The world map's signs, and the records kept for them, put the forest first and the rock second.
constexpr int sign_number(dungeon_number dungeon) {
  return dungeon == dark_forest ? 1 : dungeon == grim_castle ? 3 : 2;
}

enum dungeon_state : int { dungeon_closed = 0, dungeon_open = 1, dungeon_done = 2 };

enum difficulty_level : int { easy = 0, medium = 1, hard = 2 };

enum challenge_id : int {
  no_challenge = 0,
  challenge_rat_hunt,
  challenge_treasure_search,
  challenge_burning_heels,
  challenge_elemental_stones,
  challenge_titans1,
  challenge_gardener,
  challenge_illusion,
  challenge_fairies,
  challenge_strayed,
  challenge_titans2,
  challenge_dead_treasures,
  challenge_jumpers,
  challenge_immortality,
  challenge_elements_lord,
  challenge_titans3,
};
inline constexpr int challenges_per_dungeon = 5;
inline constexpr int challenge_count = challenges_per_dungeon * dungeon_count;

enum chall_state : int { chall_locked = 0, chall_open = 1, chall_done = 2 };

enum achievement : int {
  achiv_fighter_100 = 1,
  achiv_fighter_500,
  achiv_fighter_999,
  achiv_great_thief,
  achiv_great_wizard,
  achiv_great_warrior,
  achiv_great_paladin,
  achiv_great_necromancer,
  achiv_great_demoness,
  achiv_dragon_dark_forest,
  achiv_dragon_grim_castle,
  achiv_dragon_damned_rock,
  achiv_trader,
  achiv_lucky,
  achiv_blacksmith,
  achiv_alchemist,
  achiv_rich_man,
  achiv_five_damned_rock,
  achiv_five_dark_forest,
  achiv_five_grim_castle,
  achiv_loser,
  achiv_wiseacre,
  achiv_circle_heroes,
  achiv_rara_avis,
  achiv_newcomer,
  achiv_master,
  achiv_expert,
  achiv_collector,
};
inline constexpr int achievement_count = achiv_collector;

/// A run of the guide's lessons; the number is its tutorial flag.
enum guide_chain : int {
  chain_world_map = 1,
  chain_dungeon_info,
  chain_first_level,
  chain_first_kill,
  chain_locked_chest,
  chain_level_map,
  chain_inventory,
  chain_skill_book,
  chain_crafting,
};

enum hint_kind : int { hint_inventory, hint_improvements, hint_sell, hint_effects, hint_items_setup };

enum craft_mode : int { smith_mode = 0, alchemist_mode = 1 };

/// In the order in which a first visit meets them.
enum class scene {
  startup,
  reklama,  ///< The advert.
  menu,
  book1,  ///< The opening story.
  charselect,
  map,
  mazeroom,  ///< A dungeon level.
  challenge,
  book2,  ///< The page of death.
  book3,  ///< The three pages of victory, by dungeon.
  book4,
  book5,
};

}  // namespace mirefall
