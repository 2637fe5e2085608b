# A ring of power spreads from the hero: a rush of air over an open chord.
. "$(dirname "$0")/kit/layers.sh"

swell 0.15 0 -1 0.8 band:350:450/3200 tremolo 9 50
for pitch in 294 440 443 587 880; do
  swell 0.15 0.03 -9 1 triangle:$pitch
done
ring 0.15 -10 1.4 1760 2349
mix $hall
