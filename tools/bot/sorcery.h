#pragma once
// Spells. The bot casts each that it knows every few kills, and missiles more often; in a fight that brings
// no kill for half a minute, it casts each again.

namespace mirefall {

struct bot;

/// Where the tap that would dismiss a borrowed body after its fight would also meet a monster or an object,
/// steps off onto a free tile beside him, so that he fights what he leaves behind and is then alone on his
/// tile; true if he did.
bool make_room_to_dismiss(bot& me);
/// Presses the button of a spell that is due and has a target; true if it did.
bool arm_spell(bot& me);
/// Taps the armed spell's target; with none, it puts the spell away.
void cast_armed(bot& me);

}  // namespace mirefall
