# Something takes hold of a body, for good or ill: an uneasy waver.
. "$(dirname "$0")/kit/layers.sh"

swell 0.06 0 0 0.5 triangle:392/262 tremolo 13 60
swell 0.06 0 -3 0.5 triangle:554/370 tremolo 11 60
swell 0.1 0 -14 0.5 band:200:1300/600
mix $room
