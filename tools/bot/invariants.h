#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "bot/slot_watch.h"
#include "core/game_world.h"

namespace mirefall {

/// The first of the rules that hold between any two frames to be broken, in words.
std::optional<std::string_view> broken_invariant(game_world& stage);

/// The first of the slots written since the last call that would not load again, in words. Each is read
/// as it was written, by the reader that picks a hero.
std::optional<std::string> unreadable_slot(game_world& stage, slot_watch& files);

}  // namespace mirefall
