# A blow lands: the last of the swing, the thud and the bite of the edge.
. "$(dirname "$0")/kit/layers.sh"

swell 0.04 0 -14 0.07 band:500:900/2200
hit 0.04 0 0.4 sine:240/50
hit 0.04 -1 0.35 pink lowpass 2600
hit 0.045 -8 0.2 band:900:3200/1500
ring 0.045 -20 0.45 1870 2950
mix overdrive 14 $room
