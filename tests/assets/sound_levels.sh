#!/bin/sh
# sound_levels.sh SOUNDS_H ASSET_DIR: every sound that the code names exists, does not clip and is about as loud
# as its fellows; every track lasts a minute and does not fall silent where it loops.
set -eu
export LC_ALL=C

header=$1 assets=$2
status=0

# measure FIGURE [EFFECT...]: one figure of sox's statistics for the current file.
measure() {
  figure=$1
  shift
  sox "$file" -n "$@" stats 2>&1 | awk "/^$figure/ { print \$4 }"
}

# expect WHAT VALUE LOW HIGH
expect() {
  awk -v value="$2" "BEGIN { exit !(value ~ /[0-9]/ && value >= $3 && value <= $4) }" && return
  echo "$file: $1 is '$2', not within $3 to $4"
  status=1
}

effects=$(sed -n 's/.*sound_clip .*{"\(.*\)"}.*/\1/p' "$header")
tracks=$(sed -n 's/.*sound_clip .*{"\(.*\)", true}.*/\1/p' "$header")

for name in ${effects:?}; do
  file=$assets/sounds/$name.wav
  expect "the peak" "$(measure 'Pk lev dB')" -15 -0.5
  if [ "$name" = go ]; then range="-24 -20"; else range="-20 -15"; fi
  expect "the loudest moment" "$(measure 'RMS Pk dB' highpass 120 pad 0.3 0.1)" $range
done

for name in ${tracks:?}; do
  file=$assets/music/$name.ogg
  expect "the length" "$(sox --info -D "$file")" 60 300
  expect "the peak" "$(measure 'Pk lev dB')" -20 -0.5
  expect "the loudness" "$(measure 'RMS lev dB' highpass 120)" -30 -28
  expect "the start" "$(measure 'RMS lev dB' trim 0 0.02)" -42 -20
  expect "the end" "$(measure 'RMS lev dB' trim -0.02)" -42 -20
done

exit $status
