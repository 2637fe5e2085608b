# A bright bolt leaves the hand.
. "$(dirname "$0")/kit/layers.sh"

swell 0.02 0 0 0.36 triangle:1500/330 tremolo 45 45
swell 0.06 0 -3 0.45 band:450:2600/600
hit 0 -6 0.2 sine:200/420
mix $room
