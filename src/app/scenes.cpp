// The scene table: what each scene places, and its set-up.

#include <array>

#include "app/game.h"
#include "core/controller_duties.h"
#include "core/music.h"
#include "frontend/hero_ring.h"
#include "frontend/menu.h"
#include "frontend/startup.h"
#include "frontend/story.h"
#include "frontend/world_map.h"
#include "level/maze_ctrl.h"

namespace mirefall {
namespace {

struct scene_row {
  std::string_view name;
  void (*build)(game_world&);
  // One view large unless the row names a size, as the two dungeon scenes do.
  vec2 size{view_width, view_height};
};

// The same level as in "challenge", with the dungeon music on top.
void build_mazeroom(game_world& stage) {
  build_level(stage);
  start_dungeon_music(stage);
}

/// In the order of `scene`.
constexpr auto scenes = std::to_array<scene_row>({
    {"startup", build_startup},
    {"reklama", build_reklama},
    {"menu", build_menu},
    {"book1", build_opening_story},
    {"charselect", build_charselect},
    {"map", build_map},
    {"mazeroom", build_mazeroom, dungeon_size},
    {"challenge", build_level, dungeon_size},
    {"book2", build_closing_story},
    {"book3", build_closing_story},
    {"book4", build_closing_story},
    {"book5", build_closing_story},
});

}  // namespace

game::game(storage& files, services& host_services, std::uint64_t seed)
    : game_world(files, host_services, seed) {
  // Called here and not in the base constructor, because during that one the overrides of
  // scene_size and build_scene in this class are not yet in effect.
  enter_scene(static_cast<int>(scene::startup));
}

// A number outside the table makes `at` throw instead of reading past the end; scene_size and
// build_scene rely on the same check.
std::string_view game::scene_name() const { return scenes.at(scene_number()).name; }

vec2 game::scene_size(int number) const { return scenes.at(number).size; }

void game::build_scene(int number) {
  // Spawned for every scene, and before anything the scene's own builder places.
  spawn<controller_duties>({});
  scenes.at(number).build(*this);
}

}  // namespace mirefall
