#!/bin/sh
# render_sound.sh SOUNDFONT SOURCE OUT: makes an effect (OUT.wav) from a recipe or a score, or a looping track
# (OUT.ogg) from a score, and brings it to the common loudness.
set -eu
export LC_ALL=C

soundfont=$1 source=$2 out=$3

# In dB of full scale. Effects are played 8 dB down, and should still stand clear of the music.
effect_loudness=-16
track_loudness=-29
ceiling=-1

# Footsteps go on all the time, so they keep to the background.
case $out in */go.wav) effect_loudness=-22 ;; esac

work=$(mktemp -d)
trap 'rm -r "$work"' EXIT

sox() { command sox -R -V1 "$@"; }

# measure FILE FIGURE [EFFECT...]: one figure of sox's statistics.
measure() {
  file=$1 figure=$2
  shift 2
  sox "$file" -n "$@" stats 2>&1 | awk "/^$figure/ { print \$4 }"
}

# gain_for FILE FIGURE TARGET: the gain that brings a loudness figure to its target, as far as the peaks allow.
# Deep bass does not count: small speakers lose it. The lead-in lets the meter settle before a short sound.
gain_for() {
  awk -v loudness="$(measure "$1" "$2" highpass 120 pad 0.3 0.1)" -v target="$3" \
      -v peak="$(measure "$1" 'Pk lev dB')" -v ceiling=$ceiling \
      'BEGIN { wanted = target - loudness; room = ceiling - peak; print (wanted < room ? wanted : room) }'
}

# Plays the score into raw.wav. abc2midi only warns of a bar of the wrong length, which would put a voice
# out of step for good.
perform() {
  abc2midi "$source" -o "$work/score.mid" >"$work/log"
  if grep -E 'Error|Warning' "$work/log" >&2; then exit 1; fi
  fluidsynth -niq -R 0 -C 0 -g 0.4 -r 44100 -O float -F "$work/raw.wav" "$soundfont" "$work/score.mid"
}

# The samples from the start of the score to the beat on which its last note ends.
loop_length() {
  midi2abc "$work/score.mid" -midigram | awk -v tempo="$(sed -n 's|^Q:1/4=||p' "$source")" '
    $1 == "Header" { ticks_per_beat = $4 }
    NF == 6 && $2 > last { last = $2 }
    END { printf "%d", int(last / ticks_per_beat + 0.5) * 60 * 44100 / tempo }'
}

finish_effect() {
  sox "$work/raw.wav" "$work/effect.wav" channels 1 highpass 30 gain -n -3 \
      reverse silence 1 1s -58d fade t 0.01 reverse
  sox "$work/effect.wav" -b 16 "$out" gain "$(gain_for "$work/effect.wav" 'RMS Pk dB' $effect_loudness)"
}

# What still rings after the last beat is laid over the first, so the end runs into the start.
finish_track() {
  length=$(loop_length)s
  sox "$work/raw.wav" "$work/wet.wav" highpass 35 pad 0 5 reverb 72 55 100 100 20 -3
  sox "$work/wet.wav" "$work/body.wav" trim 0 "$length"
  sox "$work/wet.wav" "$work/tail.wav" trim "$length"
  sox -m "$work/body.wav" "$work/tail.wav" "$work/loop.wav"
  sox "$work/loop.wav" -b 16 "$work/track.wav" gain "$(gain_for "$work/loop.wav" 'RMS lev dB' $track_loudness)"
  oggenc --quiet --quality 4 --serial 1 --output "$out" "$work/track.wav"
}

case $source:$out in
  *.sh:*.wav)
    sh "$source" "$work/raw.wav"
    finish_effect
    ;;
  *.abc:*.wav)
    perform
    sox "$work/raw.wav" "$work/wet.wav" pad 0 1 reverb 45 50 80 100 10 -4
    mv "$work/wet.wav" "$work/raw.wav"
    finish_effect
    ;;
  *.abc:*.ogg)
    perform
    finish_track
    ;;
  *)
    echo "cannot make $out from $source" >&2
    exit 2
    ;;
esac
