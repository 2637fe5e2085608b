# A quick hand in a pocket, and a sly little run of notes.
. "$(dirname "$0")/kit/layers.sh"

swell 0.06 0 -6 0.14 band:900:1500/4000
scatter 0 0.25 triangle 0.1:659 0.17:784 0.24:932 0.31:1319
scatter -10 0.3 sine 0.33:3900 0.38:4700
mix $room
