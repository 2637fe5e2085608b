#pragma once

#include "catalogue/item.h"
#include "media/language.h"
#include "platform/canvas.h"

namespace mirefall {

/// An item's name and line as they stand on its scroll. `out` is measured from the scroll's centre.
void write_tooltip(canvas& out, item_id item, language lang);

}  // namespace mirefall
