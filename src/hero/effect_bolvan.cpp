#include "hero/effect_bolvan.h"

#include "hero/player.h"

namespace mirefall {

void effect_bolvan::on_press() {
  if (hero().priziv == body_zabluda && !hero().go && !stage().modal()) hero().dismiss_body();
}

}  // namespace mirefall
