# Flame bursts out and crackles.
. "$(dirname "$0")/kit/layers.sh"

swell 0.04 0 0 0.75 pink lowpass 1100 tremolo 19 35
swell 0.05 0 -3 0.5 band:220:700/170
scatter -5 0.04 band:1800 0.1:3200 0.17:4400 0.22:2700 0.33:3900 0.39:5100 0.5:3000 0.61:4200
mix overdrive 8 $room
