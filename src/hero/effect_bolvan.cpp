/*
 * A tap on the waiting figure brings the hero back from an escort, unless `go` is set.
 */
#include "hero/effect_bolvan.h"

#include "hero/hud.h"
#include "hero/player.h"

namespace mirefall {

void effect_bolvan::on_press() {
  if (stage().modal() || on_a_bar(stage().finger())) return;
  if (hero().priziv == body_zabluda && !hero().go) hero().dismiss_body();
}

}  // namespace mirefall
