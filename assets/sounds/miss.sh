# A blade cuts nothing but air.
. "$(dirname "$0")/kit/layers.sh"

swell 0.1 0 0 0.28 band:260:1500/380
swell 0.08 0 -13 0.22 band:800:3600/1400
mix
