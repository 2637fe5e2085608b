# The lever comes down and the reel ticks round, ever slower.
. "$(dirname "$0")/kit/layers.sh"

hit 0 0 0.3 band:200:350
ring 0.02 -8 0.4 830 1370
for tick in $(seq 0 29); do
  when=$(calculate "0.14 + $tick * 0.05 + $tick * $tick * 0.003")
  hit "$when" -2 0.12 triangle:$((1250 - tick * 12 + tick % 2 * 140))
done
mix overdrive 8 $room
