# Two slabs of stone slam together, and grit trickles down.
. "$(dirname "$0")/kit/layers.sh"

hit 0 0 1.3 sine:120/30
hit 0 0 0.9 pink lowpass 700
hit 0 -7 0.15 band:700:1100
scatter -18 0.08 band:500 0.2:1700 0.29:2300 0.41:1400 0.5:2600 0.66:1900
mix overdrive 16 $hall
