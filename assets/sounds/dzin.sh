# A small bell.
. "$(dirname "$0")/kit/layers.sh"

ring 0 0 1.6 2093 4210 5650
hit 0 -12 0.03 band:1500:5000
mix $room
