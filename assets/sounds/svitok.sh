# Parchment is unrolled.
. "$(dirname "$0")/kit/layers.sh"

swell 0.05 0 0 0.16 band:1500:2400/3800 tremolo 55 70
swell 0.04 0.11 -3 0.2 band:1700:4200/2800 tremolo 38 80
hit 0.2 -3 0.1 band:500:1100
mix lowpass 7500
