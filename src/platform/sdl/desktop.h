// What a desktop offers the game besides a window.
#pragma once

#include <filesystem>

#include "platform/program.h"

namespace mirefall {

/// Links open in the browser; there is no advert network and no game service.
class desktop_services final : public services {
 public:
  void open_link(std::string_view address) override;
};

/// The folder of that name in the user's data folder. Throws if the user has none.
std::filesystem::path user_data_folder(const char* name);

}  // namespace mirefall
