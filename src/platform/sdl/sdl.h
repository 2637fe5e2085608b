// Ownership and errors for SDL's C interface.
#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace mirefall {

template <auto Destroy>
struct sdl_deleter {
  template <class T>
  void operator()(T* object) const {
    Destroy(object);
  }
};

template <class T, auto Destroy>
using sdl_ptr = std::unique_ptr<T, sdl_deleter<Destroy>>;

using surface_ptr = sdl_ptr<SDL_Surface, SDL_FreeSurface>;

/// Throws the one line that the player is shown: what could not be done, and SDL's reason.
[[noreturn]] inline void sdl_failed(const std::string& action) {
  throw std::runtime_error("cannot " + action + ": " + SDL_GetError());
}

template <class T>
T* checked(T* made, const std::string& action) {
  if (!made) sdl_failed(action);
  return made;
}

}  // namespace mirefall
