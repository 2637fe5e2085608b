#pragma once
// Spells. The bot casts each that it knows every few kills, and missiles more often; in a fight that brings
// no kill for half a minute, it casts each again.

namespace mirefall {

struct bot;

/// Presses the button of a spell that is due and has a target; true if it did.
bool arm_spell(bot& me);
/// Taps the armed spell's target; with none, it puts the spell away.
void cast_armed(bot& me);

}  // namespace mirefall
