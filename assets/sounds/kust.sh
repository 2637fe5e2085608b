# Leaves thrash and twigs snap.
. "$(dirname "$0")/kit/layers.sh"

swell 0.03 0 0 0.3 pink highpass 1600 tremolo 24 70
swell 0.06 0.15 -4 0.38 pink highpass 2400 tremolo 17 80
scatter 0 0.05 band:400 0.02:1300 0.09:1900 0.2:1000
mix overdrive 8 lowpass 8000
