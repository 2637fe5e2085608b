// The grid on which a hero spends skill points ("prokachka", or "pro" for short). It wraps at every edge.
#pragma once

#include <array>

#include "platform/one_based.h"
#include "platform/random.h"

namespace mirefall {

/// What a node gives: a characteristic, or from `pro_skill1` on the class's spells in their order.
enum pro_kind : int { pro_at = 1, pro_df, pro_en, pro_in, pro_ag, pro_re, pro_skill1, pro_skill10 = 16 };

enum pro_state : int { pro_closed = 0, pro_open = 1, pro_learned = 2 };

struct skill_node {
  int pro = 1;  ///< What a stat node adds.
  pro_kind protype = pro_at;
  pro_state proopen = pro_closed;
  int prolevel = 0;      ///< -1 on a learned skill that has no levels.
  int prolevelmax = -1;  ///< -1 for a node without levels.

  /// A closed stat node of random kind and amount.
  static skill_node random_stat(random_source& dice);

  bool is_skill() const { return protype >= pro_skill1; }
  /// Of a skill node: its spell's number within the class.
  int spell_number() const { return protype - pro_skill1 + 1; }
  bool learnable() const { return proopen == pro_open || (proopen == pro_learned && prolevelmax > prolevel); }

  bool operator==(const skill_node&) const = default;
};

/// A column and a row, both from 1.
struct node_place {
  int column = 1;
  int row = 1;

  bool operator==(const node_place&) const = default;
};

struct skill_grid {
  static constexpr int columns = 30;
  static constexpr int rows = 4;
  static constexpr node_place start{2, 2};

  one_based<skill_node, columns * rows> nodes;  ///< Column by column.

  /// Stat nodes with the ten skills strewn among them; the first skill is at the start, and learned.
  static skill_grid lay_out(random_source& dice);
  /// Left, right, above and below.
  static std::array<node_place, 4> neighbours(node_place of);

  skill_node& operator[](node_place at) { return nodes[(at.column - 1) * rows + at.row]; }
  const skill_node& operator[](node_place at) const { return nodes[(at.column - 1) * rows + at.row]; }

  /// Makes a node learned and opens those beside it.
  void mark_learned(node_place at);

  bool operator==(const skill_grid&) const = default;
};

}  // namespace mirefall
