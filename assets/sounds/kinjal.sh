# A flurry of slashes in the dark.
. "$(dirname "$0")/kit/layers.sh"

for at in 0 0.1 0.2; do
  swell 0.03 $at 0 0.13 band:800:5200/1900
done
scatter -4 0.18 sine 0.04:260/90 0.14:290/90 0.24:230/70
ring 0.24 -12 0.7 3080 4650
mix overdrive 6 $room
