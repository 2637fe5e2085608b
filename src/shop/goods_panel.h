// The strip of the merchant's window that names the chosen offer. All is measured from the window's corner.
#pragma once

#include "catalogue/item.h"
#include "media/language.h"
#include "platform/canvas.h"

namespace mirefall {

inline constexpr rect goods_strip{90, 350, 330, 400};

void write_goods(canvas& out, item_id goods, language lang);

}  // namespace mirefall
