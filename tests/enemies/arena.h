// A level in which every number of a fight is known.
#pragma once

#include <algorithm>
#include <map>

#include "core/text_up.h"
#include "hero/status.h"
#include "support/level_fixture.h"

namespace mirefall {

/// Every draw gives its highest result unless it is forced. So nobody dodges, no chance comes up, a blow is
/// 23 and a tenth, and a strike 31 and three tenths.
class arena : public level_test {
 protected:
  static constexpr int health = 1000;
  static constexpr int blow_damage = 25;
  static constexpr int strike_damage = 40;
  static constexpr int rare = 7;  ///< The monsters' `specialver`.

  void fight(const std::vector<std::string_view>& rows, hero_class as = voin,
             challenge_id challenge = no_challenge) {
    new_hero(as);
    global.items = {};
    global.items.sums.atk = 15;
    global.at = 20;
    global.df = 4;
    global.en = global.in = health / 10;
    global.ag = 3;
    global.re = 0;
    global.exup = 1e6;
    global.update_maxima();
    global.hp = global.mana = health;
    force_highest();
    level(rows, challenge);
    for (enemy& foe : stage.all<enemy>()) {
      foe.become(foe.is_boss() ? foe.frame : 1,
                 {.hp = health, .maxhp = health, .at = 10, .df = 6, .ag = 3, .ex = 100, .specialver = rare});
    }
  }

  void learn(spell_id skill) { global.spells[2] = {.spell = number_of(skill), .spelllevel = 1}; }
  void abilities_work() { force(0, rare, 1); }

  /// Makes it the hero's turn and presses the monster.
  void hit(enemy& foe) {
    hero().boy = hero().stop = true;
    hero().hod = hod_hero;
    tap(foe);
  }

  /// As at the end of its fade.
  static void slay(enemy& foe) {
    foe.hp = 0;
    foe.destroy();
  }

  int wounds() const { return health - rounded(global.hp); }

  std::vector<std::string> popups() {
    std::vector<std::string> shown;
    for (const text_up_popup& popup : stage.all<text_up_popup>()) shown.push_back(popup.text());
    return shown;
  }

  int count(std::string_view kind) {
    return static_cast<int>(std::ranges::count(stage.all_with_sleepers<entity>(), kind, &entity::kind));
  }

  std::map<status_kind, int> statuses() {
    std::map<status_kind, int> kills_left;
    for (const effect& status : stage.all<effect>()) kills_left[status.which] = status.step;
    return kills_left;
  }
};

}  // namespace mirefall
