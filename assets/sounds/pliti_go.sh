# Stone grinds over stone.
. "$(dirname "$0")/kit/layers.sh"

swell 0.1 0 0 0.6 band:140:190/260 tremolo 27 60
swell 0.12 0 -7 0.55 band:450:750/950 tremolo 43 80
swell 0.1 0 -10 0.55 sawtooth:47/56 lowpass 600
mix overdrive 10 $room
