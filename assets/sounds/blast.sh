# A burst of force sweeps enchantments away.
. "$(dirname "$0")/kit/layers.sh"

swell 0.11 0 -9 0.13 band:500:500/3500
hit 0.11 0 1.2 sine:180/25
hit 0.11 0 1.5 pink lowpass 1300
swell 0.02 0.11 -8 0.7 band:500:2800/200
mix overdrive 12 $hall
