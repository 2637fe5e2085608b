# Staves crack and clatter to the floor.
. "$(dirname "$0")/kit/layers.sh"

hit 0 0 0.35 sine:190/80
hit 0 0 0.3 pink highpass 300 lowpass 4200
scatter -2 0.14 band:130 0.03:620 0.08:940 0.15:480 0.21:1150 0.29:720 0.38:560 0.45:880
scatter -9 0.12 triangle 0.08:410 0.21:530 0.29:350 0.45:470
mix overdrive 13 $room
