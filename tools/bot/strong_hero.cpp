/*
 * Builds a hero record from his class's template, raises it far beyond that, and writes it as a
 * save. The seed feeds only the layout of his skills.
 */
#include "bot/strong_hero.h"

#include "core/class_template.h"
#include "core/saved_files.h"

namespace mirefall {

hero_record strong_hero(hero_class of, std::uint64_t seed) {
  hero_record hero;
  random_source dice{seed};
  hero.skills = skill_grid::lay_out(dice);
  apply_class_template(hero, of);

  hero.raise(characteristic::strength, 130);
  hero.raise(characteristic::durability, 30);
  hero.raise(characteristic::energy, 300);
  hero.raise(characteristic::intellect, 60);
  hero.raise(characteristic::agility, 20);
  // As if from slain bosses. Unlike his characteristics, it is not copied by a mirror.
  hero.items.sums.brn += 1000;
  // Filled after the raises, and so from the maxima that they leave.
  hero.hp = hero.maxhp;
  hero.mana = hero.maxmana;
  hero.level = 15;
  hero.point = 30;
  hero.gold = 300;

  hero.items.put(1, 1, zeliy_recovery_hp, 99);
  hero.items.put(1, 2, zeliy_recovery_mana, 30);
  for (int cell = bag_columns + 1;
       const craft_material material : {craft_garnet_ore, craft_bone, craft_scarlet_flower, craft_blue_flower,
                                        craft_pale_mushroom, craft_claw}) {
    const place pile = place::bag(cell++);
    hero.items.put(pile.row(), pile.column(), material_id(material), 20);
  }
  return hero;
}

void save_hero(storage& files, const hero_record& hero) {
  global_controll holder;
  // Copies the record into the base part of the holder, whose other fields keep their defaults,
  // because saved_files is given a whole global_controll to write from.
  static_cast<hero_record&>(holder) = hero;
  saved_files{files, holder}.write_slot();
}

}  // namespace mirefall
