# Coins drop into a purse.
. "$(dirname "$0")/kit/layers.sh"

scatter 0 0.35 sine 0:3140 0.06:3720 0.11:2870 0.19:3480 0.24:4060 0.33:3290
scatter -5 0.25 sine 0:5230 0.06:6110 0.11:4790 0.19:5770 0.24:6630 0.33:5410
scatter -8 0.05 band:1500 0:5000 0.06:6000 0.11:4500 0.19:5500
hit 0.2 -6 0.25 band:150:260
mix $room
