# A wooden button goes down.
. "$(dirname "$0")/kit/layers.sh"

hit 0 0 0.13 sine:760/520
hit 0 -6 0.06 band:700:2100
hit 0.035 -6 0.12 sine:1130/900
mix overdrive 12
