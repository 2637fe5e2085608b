# A bowstring twangs and the shaft hisses away.
. "$(dirname "$0")/kit/layers.sh"

hit 0 0 0.5 sawtooth:215/165 lowpass 1400
hit 0 -5 0.06 band:600:1300
swell 0.05 0.02 -8 0.32 band:350:4200/1900
mix overdrive 6
