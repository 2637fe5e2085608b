#pragma once

#include <array>
#include <cstddef>

namespace mirefall {

/// An array indexed from 1 to N, as slots, classes and achievements are numbered. An index outside that
/// range throws `std::out_of_range`. An aggregate: `one_based<int, 3> prices{5, 8, 12}`.
template <class T, int N>
struct one_based {
  std::array<T, N> elements{};

  static constexpr one_based filled(const T& value) {
    one_based all;
    all.fill(value);
    return all;
  }

  static constexpr int size() { return N; }
  static constexpr bool has_index(int index) { return index >= 1 && index <= N; }

  constexpr T& operator[](int index) { return elements.at(static_cast<std::size_t>(index) - 1); }
  constexpr const T& operator[](int index) const { return elements.at(static_cast<std::size_t>(index) - 1); }

  constexpr void fill(const T& value) { elements.fill(value); }

  constexpr auto begin() { return elements.begin(); }
  constexpr auto end() { return elements.end(); }
  constexpr auto begin() const { return elements.begin(); }
  constexpr auto end() const { return elements.end(); }

  constexpr bool operator==(const one_based& other) const { return elements == other.elements; }
};

}  // namespace mirefall
