# Two steps on stone. It is played again as soon as it ends, so its length keeps the pace.
. "$(dirname "$0")/kit/layers.sh"

hit 0 0 0.25 sine:170/70
hit 0 -2 0.22 band:260:420
hit 0.04 -15 0.22 band:900:1700
hit 0.28 -1 0.25 sine:195/80
hit 0.28 -3 0.22 band:260:500
hit 0.32 -16 0.24 band:900:2000
swell 0.14 0.36 -27 0.22 band:400:1100
mix overdrive 8
