/*
 * Keeps the hero's lasting statuses as entities that hover over his head, and the temporary
 * changes that go with them. A change is applied once, when the status, the weakness or the buff
 * begins. When a curse or a potion buff ends, all temporary changes are dropped and those still in
 * force are applied again. Most kinds change no characteristic: they matter only where other code
 * asks `has_status`.
 */
#include "hero/status.h"

#include <algorithm>
#include <array>
#include <optional>

#include "core/arithmetic.h"
#include "hero/player.h"
#include "media/sounds.h"

namespace mirefall {
namespace {

// One kind of status, found by using its `status_kind` as the index.
struct status_row {
  const sprite_sheet* picture;
  phrase description;
  std::optional<characteristic> raises;  ///< For a potion buff.
};

/// In the order of `status_kind`.
constexpr auto statuses = std::to_array<status_row>({
    {.picture = &sprite::effect_poison,
     .description = {"The hero gets additional#poison damage in battle",
                     "Герой получает доп.урон#ядом в бою"}},
    {.picture = &sprite::effect_fire,
     .description = {"The hero gets additional#fire damage in battle",
                     "Герой получает доп.урон#огнем в бою"}},
    {.picture = &sprite::effect_blood,
     .description = {"The hero gets additional#physical damage in battle",
                     "Герой получает доп.#физический урон в бою"}},
    {.picture = &sprite::effect_brain,
     .description = {"Ability to spend twice#as much mana", "Способности расходуют#в два раза больше маны"}},
    {.picture = &sprite::effect_perelom,
     .description = {"Unable to hold a#weapon", "Невозможно держать#оружие"}},
    {.picture = &sprite::effect_balance,
     .description = {"Accept damage takes#health and mana", "Здоровье и мана тратятся#одновременно"}},
    {.picture = &sprite::effect_slepota,
     .description = {"Not seen the enemy#health", "Не видно здоровье#противника"}},
    {.picture = &sprite::effect_illuzia,
     .description = {"The enemy is not#what he seems", "Противник не тот, кем#кажется"}},
    {.picture = &sprite::effect_proklyat,
     .description = {"Lowers the characteristics#of the hero", "Понижает характеристики#героя"}},
    {.picture = &sprite::effect_strengh,
     .description = {"Increases the strength#of the hero twice as", "Увеличивает силу#героя в два раза"},
     .raises = characteristic::strength},
    {.picture = &sprite::effect_durabil,
     .description = {"Increases the durability#of the hero twice as",
                     "Увеличивает стойкость#героя в два раза"},
     .raises = characteristic::durability},
    {.picture = &sprite::effect_agil,
     .description = {"Increases the agility#of the hero twice as", "Увеличивает ловкость#героя в два раза"},
     .raises = characteristic::agility},
    {.picture = &sprite::effect_resist,
     .description = {"Increases the resistance#of the hero twice as",
                     "Увеличивает сопротивление#героя в два раза"},
     .raises = characteristic::resistance},
});
// Catches a missing or surplus row, but not two rows in each other's place. `effect_resist` must
// stay the last kind.
static_assert(statuses.size() == effect_resist + 1);

// In percent.
constexpr int buff_share = 50;
// Negative shares lower a value: a strength of 20 loses 10 to the weakness, and 6 to the curse.
constexpr int weakness_share = -50;
constexpr int curse_share = -30;
constexpr int potion_share = 50;

/// Over the hero's head, by age. A fourth status shares the last place.
constexpr std::array places{vec2{0, -55}, vec2{-42, -50}, vec2{42, -50}};

// The filled `raises` is the only mark of a potion buff, so a new row that sets it also ends with
// `end_potion_buff`.
bool is_potion_buff(const effect& status) { return statuses.at(status.which).raises.has_value(); }

effect* find_status(game_world& stage, status_kind kind) {
  return stage.all<effect>().find([&](const effect& status) { return status.which == kind; });
}

void change_all(hero_state& hero, int share) {
  for (const characteristic which : changeable_characteristics)
    hero.change_for_now(which, percent(hero.value(which), share));
}

void apply_weakness(hero_state& hero) {
  for (const characteristic which : changeable_characteristics) {
    // The weakness is his: a body that brings its own strength and durability keeps them whole.
    const bool borrowed =
        hero.bare_body && (which == characteristic::strength || which == characteristic::durability);
    if (!borrowed) hero.change_for_now(which, percent(hero.value(which), weakness_share));
  }
}

// Does nothing for kinds other than the curse and the potion buffs. It adds to what is there, so a
// second call for the same status would count it twice.
void apply_status(hero_state& hero, status_kind kind) {
  if (kind == effect_proklyat) change_all(hero, curse_share);
  if (const auto which = statuses.at(kind).raises)
    hero.change_for_now(*which, percent(hero.total(*which), potion_share));
}

}  // namespace

std::string_view effect::kind() const { return statuses.at(which).picture->name; }

std::string_view effect::description() const { return statuses.at(which).description[lang()]; }

void effect::on_create() {
  picture = statuses.at(which).picture;
  frame_speed = 0.2;
  take_place();
  play(sound::negativ);
}

void effect::on_step() { stage().show_hint(hint_effects); }

// Follows the hero and closes the gap that an ended elder leaves. A status given for no kills ends
// here at once.
void effect::on_end_step() {
  take_place();
  if (step <= 0) destroy();
}

void effect::on_destroy() {
  // The rebuild looks the statuses up again, so this one must no longer be found by then, or its
  // change would come back.
  if (which == effect_proklyat || is_potion_buff(*this)) rebuild_temporary_changes(stage());
}

void effect::take_place() {
  std::size_t elders = 0;
  // Counts the statuses listed before this one: the third finds two and takes the last place, and
  // a fourth finds three and is held to that same place.
  for (const effect& other : stage().all<effect>()) {
    if (&other == this) break;
    ++elders;
  }
  pos = hero().pos + places.at(std::min(elders, places.size() - 1));
  depth = -pos.y - 50;
}

bool has_status(game_world& stage, status_kind kind) { return find_status(stage, kind) != nullptr; }

// A status that he already has is left as it is: its count is not renewed and its change is not
// applied again. The answer tells whether a new one began.
bool give_status(game_world& stage, status_kind kind, int kills) {
  if (has_status(stage, kind)) return false;
  stage.spawn<effect>({}, kind, kills);
  apply_status(stage.global, kind);
  return true;
}

void end_status(game_world& stage, status_kind kind) {
  // His characteristics need no care here, since `on_destroy` restores them.
  if (effect* status = find_status(stage, kind)) status->destroy();
}

void end_potion_buff(game_world& stage) {
  for (effect& status : stage.all<effect>()) {
    if (is_potion_buff(status)) status.destroy();
  }
}

void end_all_statuses(game_world& stage) { stage.destroy_all<effect>(); }

// A hero who is already weak keeps his old count. `prev` is both count and flag, so `kills` must
// not be 0.
void weaken_hero(game_world& stage, int kills) {
  player& hero = hero_of(stage);
  if (hero.prev != 0) return;
  hero.prev = kills;
  apply_weakness(stage.global);
}

// No status remembers how much it changed, so one cannot be taken back alone. Whatever else is to
// change characteristics for a time must be added here too, or the next rebuild loses it.
void rebuild_temporary_changes(game_world& stage) {
  const player& hero = hero_of(stage);
  stage.global.drop_temporary_changes();
  if (hero.brs != brs_none) change_all(stage.global, buff_share);
  if (hero.prev != 0) apply_weakness(stage.global);
  // The order is fixed, whichever status came first, so the same set is always applied in the same
  // way.
  for (const status_kind kind :
       {effect_proklyat, effect_strengh, effect_durabil, effect_resist, effect_agil}) {
    if (has_status(stage, kind)) apply_status(stage.global, kind);
  }
}

}  // namespace mirefall
