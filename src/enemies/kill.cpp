// What a counted kill brings, in the order in which it is paid.
#include <cmath>

#include "core/arithmetic.h"
#include "dungeon/luck.h"
#include "dungeon/quest_open.h"
#include "enemies/damage.h"
#include "enemies/fight.h"
#include "enemies/rank_traits.h"
#include "enemies/razboy_metka.h"
#include "hero/feedback.h"
#include "hero/player.h"
#include "level/maze_ctrl.h"
#include "media/sounds.h"

namespace mirefall {
namespace {

constexpr int class_bonus = 2;   ///< The mage's mana and the necromancer's health.
constexpr int great_level = 20;  ///< Earns the achievement of his class.

// In percent.
constexpr int regeneration_share = 2;
constexpr int veteran_share = 10;  ///< Of the experience, for the experienced warrior.
constexpr int bonus_xp_share = 30;

constexpr std::array dragon_awards{achiv_dragon_damned_rock, achiv_dragon_dark_forest,
                                   achiv_dragon_grim_castle};

struct kill_award {
  int kills;
  achievement won;
};

constexpr std::array<kill_award, 3> kill_awards{
    {{100, achiv_fighter_100}, {500, achiv_fighter_500}, {999, achiv_fighter_999}}};

class reward {
 public:
  explicit reward(enemy& slain) : slain_(slain) {}

  void pay() {
    if (slain_.is_boss()) reward_boss_slayer();
    if (stage_.challenge() == challenge_immortality) stage_.spawn<razboy_metka>(slain_.home(), true);
    if (was_target()) stage_.destroy_all<enemy>();
    stage_.show_guide(chain_first_kill);
    count();
    give_class_bonus();
    use_death_ability();

    --level_.enemycol;
    hero_.stop = hero_.press = hero_.go = false;
    if (stage_.in_scene(scene::mazeroom)) give_experience();
    hero_.count_kill();
    drop();
    // Only the hunted one's death wins the hunt: one that blinks, is moved or is taken over lives on.
    if (was_target() && stage_.in_scene(scene::challenge)) level_.enemycol = 0;
  }

 private:
  bool was_target() const { return slain_.frame == kind_rat_queen || slain_.frame == kind_elemental_lord; }

  void reward_boss_slayer() {
    global_.items.sums.brn += armour_per_boss;
    for (luck& hatch : stage_.all<luck>()) hatch.frame = luck_open;
    const bool dragon = slain_.frame % bosses_per_dungeon == bosses_per_dungeon - 1;
    if (dragon) stage_.unlock(dragon_awards.at(slain_.frame / bosses_per_dungeon));
  }

  void count() {
    ++global_.killer;
    if (!slain_.is_boss() && global_.dungeongame > no_dungeon) ++global_.kills[global_.dungeongame];
  }

  void give_class_bonus() {
    if (global_.char_ == mag && global_.mana < global_.maxmana) global_.mana += class_bonus;
    const bool feeds = global_.char_ == necromant && (hero_.in_own_body() || slain_.is_boss());
    if (feeds && global_.hp < global_.maxhp) global_.hp += class_bonus;
  }

  void use_death_ability() {
    if (slain_.special == sp_curse_bequest) strengthen_heir();
    if (slain_.special == sp_explode && dice_.lucky(slain_.specialver)) explode();
    if (slain_.special == sp_poison_bequest && hero_.in_own_body()) spread_spores();
    if (slain_.special == sp_spawn) leave_spawn(slain_.specialver, slain_.specialver);
    if (slain_.special == sp_spawn_boss) leave_spawn(slain_.specialver, kind_skeleton);
  }

  void strengthen_heir() {
    auto* heir = stage_.nearest<enemy>(slain_.pos, [](const enemy& other) { return !other.is_boss(); });
    if (heir == nullptr) return;
    for (int* value : {&heir->hp, &heir->at, &heir->df, &heir->ag}) grow(*value, rounded(*value / 2.0));
  }

  // Every blast hurts him, whatever floats over it: no stray number on the screen may shield him.
  void explode() {
    stage_.spawn<tryaska>(slain_.pos);
    stage_.spawn<effect_exp>(slain_.pos);
    hero_.hurt(slain_.at);
  }

  void spread_spores() {
    stage_.spawn<tryaska>(slain_.pos);
    const status_kind status = dice_.pick({effect_poison, effect_slepota, effect_illuzia, effect_brain});
    give_status(stage_, status, dice_.integer(2, 5));
    show_poison(hero_);
  }

  /// Where there are no values for it, it stays whatever the level has made of it.
  void leave_spawn(int kind, int with_values_of) {
    auto& risen = stage_.spawn<enemy>(slain_.home());
    ++level_.enemycol;
    if (const auto values = roll_spawn(stage_, with_values_of)) risen.become(kind, *values);
  }

  void give_experience() {
    global_.ex += slain_.ex;
    if (global_.knows(voin_experienced_warrior)) global_.ex += percent(slain_.ex, veteran_share);
    if (global_.knows(necromant_regeneration)) use(spec_hp_regen);
    for (int slot = 1; slot <= ekip_slots; ++slot) use(global_.special(slot));
    if (global_.ex >= global_.exup) level_up();

    // At so many kills or more, not exactly so many: a kill made in a challenge awards nothing, and one
    // that passes the mark there must not cost the award for ever.
    for (const kill_award& award : kill_awards) {
      if (global_.killer >= award.kills) stage_.unlock(award.won);
    }
  }

  void use(item_special power) {
    if (power == spec_hp_regen) global_.hp += percent(global_.maxhp, regeneration_share);
    if (power == spec_mana_regen) global_.mana += percent(global_.maxmana, regeneration_share);
    if (power == spec_bonus_xp && dice_.one_in(4)) global_.ex += percent(slain_.ex, bonus_xp_share);
  }

  void level_up() {
    stage_.audio.play(sound::levelup);
    ++global_.level;
    global_.ex -= global_.exup;
    global_.exup += std::round(global_.exup / global_.dunge);
    global_.point += global_.knows(demonessa_cunning_demon) && dice_.one_in(4) ? 2 : 1;

    // The refill is for his own body.
    if (!hero_.in_own_body()) hero_.lose_body();
    end_all_statuses(stage_);
    hero_.show(fx_levelup);

    offer_challenges(stage_);
    if (global_.level == great_level) {
      stage_.unlock(static_cast<achievement>(achiv_great_thief + (global_.char_ - vor)));
    }
  }

  void drop() {
    if (slain_.key) {
      drop_carried(slain_);
    } else if (slain_.item && stage_.in_scene(scene::mazeroom)) {
      drop_loot(slain_, slain_.traits().loot);
    }
  }

  enemy& slain_;
  game_world& stage_ = slain_.stage();
  global_controll& global_ = stage_.global;
  random_source& dice_ = stage_.dice;
  maze_ctrl& level_ = level_of(stage_);
  player& hero_ = hero_of(stage_);
};

}  // namespace

void pay_kill(enemy& slain) { reward(slain).pay(); }

}  // namespace mirefall
