# The seal strikes the doors and rings like a gong.
. "$(dirname "$0")/kit/layers.sh"

ring 0 0 3.5 311 314 523 742 1068 1391 1960 2710
hit 0 -3 0.5 sine:150/60
hit 0 -5 0.15 band:900:1500
mix $hall
