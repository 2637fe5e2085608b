# A roar: a rough low voice with the mouth wide open.
. "$(dirname "$0")/kit/layers.sh"

throat="tremolo 34 60 equalizer 650 3q 12 equalizer 1100 4q 9 lowpass 2600"
swell 0.14 0 -4 0.4 sawtooth:85/135 gain -9 $throat
swell 0.15 0.12 0 0.85 sawtooth:135/78 gain -9 $throat
swell 0.15 0.12 -4 0.85 sawtooth:139/75 gain -9 $throat
swell 0.2 0 -4 0.95 pink gain -6 $throat
mix overdrive 16 $hall
