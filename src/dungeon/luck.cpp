#include "dungeon/luck.h"

#include "core/message.h"
#include "dungeon/exits.h"
#include "hero/player.h"
#include "level/maze_ctrl.h"

namespace mirefall {
namespace {

constexpr one_based<const sprite_sheet*, dungeon_count> pictures{&sprite::luck1, &sprite::luck3,
                                                                 &sprite::luck};

constexpr int question_delay = 5;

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

// A puppet may have been let go on it, and the hero must not be drawn into that monster.
bool luck::usable() const { return frame == luck_open && !level().grid.blocked(pos); }

void luck::use() { start(timer::first_own, question_delay); }

// Asked of the hero in his own body only: a body taken over during the delay is not put on the hatch to leave
// in another's shape, and the hero may use it again once he is back.
void luck::on_own_timer() {
  if (!hero().in_own_body()) return;
  hero().put_at(pos);
  // A box whose YES leads out of the scene stays until the scene changes. The way down from any level but
  // the last closes it at once, as the doors take over.
  if (stage().in_scene(scene::mazeroom)) {
    const bool last = global().dunge >= levels_per_dungeon;
    message::ask(stage(), next_level, descend, last ? message::after_yes::stay : message::after_yes::close);
  } else {
    message::ask(stage(), finish_quest, finish_challenge, message::after_yes::stay);
  }
}

}  // namespace mirefall
