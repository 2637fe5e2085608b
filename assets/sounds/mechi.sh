# Two swords meet and slide apart.
. "$(dirname "$0")/kit/layers.sh"

hit 0 0 0.12 white highpass 1200
ring 0 -2 1.3 1490 2337 2361 3620 4980 6740
hit 0 -5 0.2 sine:420/260
swell 0.08 0.04 -12 0.4 band:250:4200/6800
mix overdrive 8 $hall
