# Lightning: a crack, a sizzle and the thunder after it.
. "$(dirname "$0")/kit/layers.sh"

hit 0 0 0.3 white highpass 900
swell 0.01 0.01 -7 0.4 white highpass 1800 synth 0.4 square amod 70/35
swell 0.01 0.01 -11 0.35 sawtooth:130/70 highpass 500
scatter -2 0.12 band:1800 0.07:3000 0.16:4200 0.23:2400
swell 0.1 0.08 -3 1.1 pink lowpass 420 tremolo 11 55
mix overdrive 10 $room
