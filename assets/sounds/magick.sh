# A spell takes hold: a rising shimmer.
. "$(dirname "$0")/kit/layers.sh"

swell 0.25 0 -4 0.6 sine:440/1320 tremolo 22 60
swell 0.25 0 -8 0.6 sine:662/1990 tremolo 17 60
swell 0.3 0 -14 0.7 band:700:2000/7000
scatter -4 0.6 sine 0.2:1568 0.27:2093 0.34:2637 0.41:3136 0.48:4186
mix $hall
