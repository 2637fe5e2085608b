# A latch, a creaking hinge and the lid falling back.
. "$(dirname "$0")/kit/layers.sh"

hit 0 -4 0.1 band:900:2400
ring 0.01 -12 0.25 1320 2140
swell 0.12 0.07 -3 0.42 sawtooth:38/95 highpass 350 equalizer 620 8q 14 equalizer 1350 8q 12 lowpass 2400
hit 0.44 0 0.4 sine:170/80
hit 0.44 -2 0.25 band:250:380
mix overdrive 6 $room
