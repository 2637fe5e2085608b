# Frost cracks and sheds its splinters.
. "$(dirname "$0")/kit/layers.sh"

hit 0 0 0.25 white highpass 2500
hit 0 -4 0.2 band:400:900
scatter -3 0.4 sine 0.01:2790 0.05:4430 0.08:3510 0.14:5270 0.19:3940 0.26:4710 0.34:6100
swell 0.05 0.03 -15 0.6 band:900:7500/5000 tremolo 31 70
mix $hall
