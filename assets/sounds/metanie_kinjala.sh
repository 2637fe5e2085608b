# A thrown dagger whirls end over end.
. "$(dirname "$0")/kit/layers.sh"

ring 0 -14 0.35 3350 5120
swell 0.06 0 0 0.45 band:450:2700/1400 tremolo 17 95
mix
