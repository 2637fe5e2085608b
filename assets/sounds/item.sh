# Loot springs up: a pop and two bright notes.
. "$(dirname "$0")/kit/layers.sh"

hit 0 -5 0.15 sine:300/1100
ring 0.03 -2 0.5 1175 2350
ring 0.11 0 0.8 1760 3520
mix $room
