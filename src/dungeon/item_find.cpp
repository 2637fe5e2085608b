/*
 * Turns finds into gains: coins, treasures, keys and bag items float up, fade, and are credited
 * once they have faded. Crystals are the exception, being claimed on creation. A bag item that
 * finds no room, or appears while the hero is in a borrowed body, lies on the ground instead, and
 * a tap on it tries `store` again.
 */
#include "dungeon/item_find.h"

#include <algorithm>

#include "catalogue/catalogue.h"
#include "core/arithmetic.h"
#include "core/message.h"
#include "enemies/enemy.h"
#include "hero/player.h"
#include "level/maze_ctrl.h"
#include "media/sounds.h"

namespace mirefall {
namespace {

/// Frames until a key or an item starts to fade.
constexpr int rise_time = 20;

constexpr one_based<std::string_view, item_craft> names_by_type{"zeliy_find",   "weapon_find", "armor_find",
                                                                "shlem_find",   "ojerel_find", "ring_find",
                                                                "perchat_find", "craft_find"};

constexpr phrase bag_is_full{"Inventory is full.#Free up space?", "Инвентарь полон.#Освободить место?"};

/// The quick slots that a potion may join: those that show their icon.
quick_slot_set slots_in_sight(game_world& stage) {
  quick_slot_set shown;
  for (int slot = 1; slot <= quick_slots; ++slot) shown[slot] = stage.potion_icon_on_quick_slot(slot);
  return shown;
}

}  // namespace

void item_find::on_create() {
  depth = layer::projectile;
  play(sound::item);
  hero().look_glad();
}

// True once the picture has faded out. From an alpha of 1 that takes 20 calls, in which the scale
// grows by 2.
bool item_find::swell() {
  look.scale += {0.1, 0.1};
  return approach(look.alpha, 0, 0.05);
}

void value_find::on_create() {
  item_find::on_create();
  look.scale = {0.5, 0.5};
  gravity = -0.5;
  switch (what_) {
    case valuable::coin:
      picture = &sprite::coin_find;
      break;
    case valuable::treasure:
      picture = &sprite::treasure;
      frame = jitter().integer(0, picture->frames - 1);
      break;
    case valuable::kristall:
      picture = &sprite::kristall;
      claim_colour();
      break;
  }
}

// Takes the first crystal still hidden and shows its index as the frame: after one carried
// crystal, the second is taken and the frame is 1. With none hidden the frame stays as it was.
void value_find::claim_colour() {
  auto& crystals = level().kristall;
  const auto hidden = std::ranges::find(crystals, crystal_hidden);
  if (hidden == crystals.end()) return;
  *hidden = crystal_carried;
  frame = static_cast<int>(hidden - crystals.begin());
}

void value_find::on_step() {
  if (look.alpha == 0) {
    pay();
    return destroy();
  }
  approach(look.alpha, 0, 0.02);
  approach(look.scale.x, 1, 0.05);
  look.scale.y = look.scale.x;
}

void value_find::pay() const {
  if (what_ == valuable::coin) global().gold += global().knows(vor_greed) && dice().one_in(2) ? 2 : 1;
  if (what_ == valuable::treasure) ++level().treasure;
}

void key_find::on_create() {
  item_find::on_create();
  picture = &sprite::key_find;
  frame = jitter().integer(0, picture->frames - 1);
  gravity = -0.2;
  start(timer::rising, rise_time);
}

void key_find::on_step() {
  // The order matters: each call of `swell` grows and fades the picture, so it must wait until the
  // rise is over.
  if (running(timer::rising) || !swell()) return;
  ++global().key;
  destroy();
}

std::string_view bag_find::kind() const { return names_by_type[type_]; }

void bag_find::on_create() {
  item_find::on_create();
  if (const sheet_row* sheet = find_sheet(item_.sheet)) picture = sheet->sprite;
  frame = item_.frame;
  // Noted before the rise, so that `lie_down` can put it back where it fell.
  dropped_at_ = pos;

  if (up || !hero().in_own_body()) return lie_down();
  gravity = type_ == item_zeliy ? -0.1 : -0.2;
  start(timer::rising, rise_time);
}

void bag_find::on_step() {
  if (!up && !running(timer::rising) && swell()) store();
}

void bag_find::on_press() {
  if (up && hero_may_rummage() && !hero().go && stage().at_point<enemy>(pos) == nullptr) store();
}

bool bag_find::hero_may_rummage() const {
  return hero().in_own_body() && !stage().modal() && !stage().is_open(panel::doors);
}

void bag_find::store() {
  if (global().items.add(type_, item_, slots_in_sight(stage()))) {
    destroy();
    return add_to_collection();
  }
  lie_down();
  // Asked only when the hero himself could answer, with the bag that YES opens: not of a borrowed body, nor
  // over another window or the doors. The pickup lies, and asks again when tapped.
  if (hero_may_rummage()) message::ask(stage(), bag_is_full, &game_world::open_bag);
}

void bag_find::lie_down() {
  up = true;
  look = {};
  pos = dropped_at_;
  depth = -pos.y;
  velocity = {};
  gravity = 0;
}

void bag_find::add_to_collection() const {
  auto& collection = global().collection;
  // Stops at the item itself or at the first empty entry, whose frame is -1. The collection thus
  // fills from the front without gaps or repeats: with two entries filled, finding the second
  // again changes nothing, and a new item takes the third.
  const auto entry =
      std::ranges::find_if(collection, [&](item_id had) { return had == item_ || had.frame == -1; });
  if (entry == collection.end() || *entry == item_) return;
  *entry = item_;
  // Whichever find fills the last entry, it earns the collector's award; the expert's is for winning on Hard.
  if (entry + 1 == collection.end()) stage().unlock(achiv_collector);
}

}  // namespace mirefall
