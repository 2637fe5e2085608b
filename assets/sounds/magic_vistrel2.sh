# A dark bolt: lower, and with a growl in it.
. "$(dirname "$0")/kit/layers.sh"

swell 0.04 0 0 0.5 sawtooth:420/95 lowpass 1500 tremolo 30 60
swell 0.04 0 -3 0.5 sawtooth:447/101 lowpass 1200
swell 0.1 0 -5 0.55 band:250:400/1500
mix $room
