#include "bot/windows.h"

#include "bot/bot.h"
#include "bot/exploring.h"
#include "bot/menus.h"
#include "bot/packing.h"
#include "bot/trading.h"
#include "bot/training.h"
#include "core/message.h"
#include "dungeon/gui_slotmachin.h"
#include "dungeon/quest_open.h"
#include "enemies/superhit.h"
#include "frontend/credits.h"
#include "frontend/difficulty_panel.h"
#include "frontend/dungeon_panel.h"
#include "inventory/gui_inv.h"
#include "meta/achiv_sunduk.h"
#include "meta/guid.h"
#include "meta/progress.h"
#include "screens/gui_craft.h"
#include "screens/gui_karti.h"
#include "screens/gui_locationmap.h"
#include "screens/gui_options.h"
#include "screens/gui_pause.h"
#include "shop/gui_magazin.h"
#include "skills/gui_prokach.h"

namespace mirefall {
namespace {

/// A button that acts some frames after its press starts counting anew at the next.
void tap_and_wait(bot& me, const window& owner, const zone& area) {
  me.finger.tap(owner, area);
  me.finger.wait(5);
}

void answer(bot& me, const guid& guide) {
  guide.arrived() ? tap_and_wait(me, guide, guid::next_zone) : me.finger.wait();
}

// Outside the dungeon every question is about giving up a hero, which it does only where it has asked to.
void answer(bot& me, const message& box) {
  if (!box.is_question()) return me.finger.tap(box, message::ok_zone);
  const bool yes = me.stage.in_dungeon() || std::exchange(me.gives_up_run, false);
  tap_and_wait(me, box, yes ? message::yes_zone : message::no_zone);
}

void answer(bot& me, const superhit_fon& duel) {
  if (duel.tugging()) me.finger.tap({view_width / 2.0, view_height / 2.0});
  me.finger.wait(6);
}

void answer(bot& me, const gui_slotmachin& machine) {
  constexpr vec2 grip = gui_slotmachin::lever_grip;
  if (machine.state() == reel_state::stopped) return tap_and_wait(me, machine, gui_slotmachin::ok_zone);
  if (machine.state() == reel_state::waiting && machine.slide() == 0)
    me.finger.drag(grip, grip + vec2{0, 2 * gui_slotmachin::pull_length});
  me.finger.wait(10);
}

// The challenges that it puts off are played from the world map.
void answer(bot& me, const quest_open& offer) {
  me.finger.tap(offer, me.whim.one_in(2) ? quest_open::accept_zone : quest_open::later_zone);
}

// The hero selection drops a challenge that it has wearied of, and leads to the world map.
void answer(bot& me, const gui_pause& pause) {
  if (me.weary() || due_on_world_map(me)) return me.finger.tap(pause, gui_pause::heroes_zone);
  me.finger.tap(pause, me.once("options") ? gui_pause::options_zone : gui_pause::resume_zone);
}

void answer(bot& me, const gui_options& options) { tap_and_wait(me, options, gui_options::ok_zone); }
void answer(bot& me, const about_us& credits) { tap_and_wait(me, credits, about_us::close_zone); }
void answer(bot& me, const progress& totals) { tap_and_wait(me, totals, progress::close_zone); }

template <class Window>
bool answer_as(bot& me, const window& front) {
  const auto* known = dynamic_cast<const Window*>(&front);
  if (known == nullptr) return false;
  me.deeds.emplace(front.kind());
  answer(me, *known);
  return true;
}

template <class... Windows>
bool answer_any_of(bot& me, const window& front) {
  return (answer_as<Windows>(me, front) || ...);
}

}  // namespace

void answer_front_window(bot& me) {
  const window* front = me.stage.all<window>().find([](const window& open) { return open.in_front(); });
  const bool answered =
      front != nullptr && !me.stage.exists<achiv_sunduk>() &&
      answer_any_of<guid, message, superhit_fon, gui_slotmachin, quest_open, gui_pause, gui_options, about_us,
                    progress, dunginfo, difficulty_panel, gui_inv, gui_magazin, gui_craft, gui_karti,
                    gui_prokach, gui_locationmap>(me, *front);
  if (!answered) me.finger.wait();
}

}  // namespace mirefall
