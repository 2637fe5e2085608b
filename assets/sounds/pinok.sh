# A boot in the ribs.
. "$(dirname "$0")/kit/layers.sh"

swell 0.06 0 -10 0.09 band:200:300/900
hit 0.06 0 0.55 sine:170/38
hit 0.06 -2 0.25 band:220:330
hit 0.06 -7 0.07 band:700:1400
mix overdrive 20 $room
