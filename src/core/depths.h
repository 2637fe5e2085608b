// What is drawn over what: the greater depth lies behind. All that stands on the floor takes the negative
// of its y, which keeps it between `ground` and `projectile`.
#pragma once

namespace mirefall::layer {

inline constexpr int background = 1000;
inline constexpr int floor = 300;
inline constexpr int wall = 200;
inline constexpr int ground = 100;  ///< The hatch and traps.
inline constexpr int projectile = -5000;
inline constexpr int screen_spell = -9000;
inline constexpr int particles = -10000;
inline constexpr int countdown = -10001;
inline constexpr int bottom_bar = -10002;
inline constexpr int bar_controls = -10003;
inline constexpr double status_help = bar_controls - 0.5;

// Windows. Each number is the depth of the overlay behind the window; the window is `window_lead` nearer,
// which leaves room for its parts on either side.
inline constexpr int window_lead = 10;

inline constexpr int low_window = -10004;  ///< The bag, the duel, the credits and the progress screen.
inline constexpr int top_bar = -10008;     ///< Lit while the bag is open, as its quick slots are in use.
inline constexpr int item_icon = -300000;
inline constexpr int sale_text = -310000;
inline constexpr int hint = -330000;
inline constexpr int window = -350000;
inline constexpr int upper_window = -360000;  ///< A challenge offer, the options, the choice of difficulty.
inline constexpr int outcome = -370000;       ///< The banners of defeat.
inline constexpr int achievement = -380000;
inline constexpr int held_item_icon = -400000;  ///< Over all but the message box and the guide.
inline constexpr int message = -400005;
inline constexpr int guide = -1100000;
inline constexpr int doors = -3999980;

}  // namespace mirefall::layer
