/*
 * Hands links and the search for the saved-game folder to SDL; a failed link is only reported, a
 * missing folder throws.
 */
#include "platform/sdl/desktop.h"

#include <cstdio>

#include "platform/sdl/sdl.h"

namespace mirefall {

void desktop_services::open_link(std::string_view address) {
  // SDL needs a terminated string, which a string_view need not be.
  const std::string link(address);
  if (SDL_OpenURL(link.c_str()) != 0)
    std::fprintf(stderr, "Cannot open %s: %s\n", link.c_str(), SDL_GetError());
}

std::filesystem::path user_data_folder(const char* name) {
  const sdl_ptr<char, SDL_free> path(checked(SDL_GetPrefPath("", name), "find a folder for saved games"));
  return path.get();
}

}  // namespace mirefall
