# Air is drawn in, and with a puff something is there.
. "$(dirname "$0")/kit/layers.sh"

swell 0.2 0 -3 0.24 band:250:250/1900
swell 0.2 0 -8 0.24 triangle:110/520
hit 0.2 0 0.8 pink lowpass 1700
ring 0.2 -5 1 233 330 494
mix overdrive 6 $hall
