# Three gulps from a chalice, and its blessing.
. "$(dirname "$0")/kit/layers.sh"

scatter 0 0.3 sine 0:190/1100 0.17:220/1300 0.34:250/1500
scatter -12 0.2 band:500 0.02:1300 0.19:1500 0.36:1700
ring 0.48 -7 1.5 1047 1568 2093
mix $hall
