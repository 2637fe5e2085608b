#include "dungeon/luck.h"

#include "core/message.h"
#include "dungeon/exits.h"
#include "hero/player.h"

namespace mirefall {
namespace {

constexpr one_based<const sprite_sheet*, dungeon_count> pictures{&sprite::luck1, &sprite::luck3,
                                                                 &sprite::luck};

constexpr phrase next_level{"Getting down to#the next level?", "Перейти на#следующий уровень?"};
constexpr phrase finish_quest{"Are you sure you want#to finish the quest?",
                              "Завершить выполнение#текущего задания?"};

}  // namespace

luck::luck() : dungeon_object(sprite::luck1, {.blocks = false}) {}

void luck::on_create() {
  dungeon_object::on_create();
  picture = pictures[global().setting()];
  depth = layer::ground;
}

void luck::use() { start(timer::first_own, 5); }

void luck::on_own_timer() {
  if (!hero().in_own_body()) return;
  hero().put_at(pos);
  if (stage().in_scene(scene::mazeroom)) {
    message::ask(stage(), next_level, descend);
  } else {
    message::ask(stage(), finish_quest, finish_challenge);
  }
}

}  // namespace mirefall
