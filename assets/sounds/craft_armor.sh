# Three blows of the hammer on the anvil.
. "$(dirname "$0")/kit/layers.sh"

ring 0 -3 0.7 1040 2210 2870 4330
ring 0.26 -4 0.7 1040 2210 2870 4330
ring 0.52 0 1.6 1040 2210 2870 4330 5910
scatter 0 0.1 band:1200 0:1800 0.26:1800 0.52:1800
scatter -3 0.2 sine 0:220/120 0.26:220/120 0.52:220/120
mix $room
