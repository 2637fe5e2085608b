# A cauldron bubbles, steam escapes and the cork goes in.
. "$(dirname "$0")/kit/layers.sh"

scatter 0 0.18 sine 0:260/900 0.09:410/1400 0.15:320/1100 0.27:520/1800 \
  0.33:290/1000 0.42:610/2100 0.5:440/1500 0.58:700/2400
swell 0.2 0 -14 0.8 band:100:240 tremolo 14 70
swell 0.25 0.35 -19 0.55 white highpass 4000
hit 0.86 -1 0.14 sine:900/250
mix $room
