# The ring of heroes opens: a slow breath and a deep chord.
. "$(dirname "$0")/kit/layers.sh"

swell 0.35 0 -6 1 band:200:300/1400
for pitch in 147 220 221.5 349; do
  swell 0.3 0 -6 1.3 sawtooth:$pitch lowpass 900
done
scatter -6 1.2 sine 0.2:587 0.32:880 0.44:1175
mix $hall
