/*
 * Writes a shop item's name and description at heights that depend on its kind.
 */
#include "shop/goods_panel.h"

#include "core/item_writing.h"

namespace mirefall {

void write_goods(canvas& out, item_id goods, language lang) {
  const bool potion = goods.sheet == sheet::zeliy;
  // Both ends count, so the timed potions have to stand together in item order.
  const bool timed = goods >= zeliy_strength && goods <= zeliy_resistance;
  const item_writing writing{.name_font = &font::font2,
                             .column = 220,
                             .name_top = potion ? 350.0 : 346.0,
                             .line_top = potion && !timed ? 375.0 : 370.0};
  writing.draw(out, text_of(goods, lang, wording::shop));
}

}  // namespace mirefall
