# What a recipe is written in. A recipe is run as `sh recipe OUT.wav`: it lays down layers and ends with `mix`.
#
# Every layer starts AT seconds into the sound, peaks at DB and lasts LENGTH seconds. A pitch is in hertz, and
# `300/80` glides. A SOURCE is a colour of noise (`white`, `pink`, `brown`), a wave with its pitch
# (`sine:300/80`), or a band of noise with its width and pitch (`band:200:500/2000`). Any further words are
# sox effects.

set -eu

out=$1
layers=$(mktemp -d)
trap 'rm -r "$layers"' EXIT
count=0

# hit AT DB LENGTH SOURCE [EFFECT...]: starts at once and dies away.
hit() { layer "fade t 0.002 fade l 0 $3 $(calculate "$3 - 0.001")" "$@"; }

# swell RISE AT DB LENGTH SOURCE [EFFECT...]: grows for RISE seconds and ebbs for the rest.
swell() {
  rise=$1
  shift
  layer "fade h $rise fade h 0 $3 $(calculate "$3 - $rise")" "$@"
}

# ring AT DB LENGTH PITCH...: something struck; each further partial is a little softer.
ring() {
  ring_at=$1 ring_db=$2 ring_length=$3
  shift 3
  for partial; do
    hit "$ring_at" "$ring_db" "$ring_length" "sine:$partial"
    ring_db=$((ring_db - 2))
  done
}

# scatter DB LENGTH KIND AT:PITCH...: many small hits, each a little softer. KIND is a SOURCE less its pitch.
scatter() {
  grain_db=$1 grain_length=$2 grain_kind=$3
  shift 3
  for grain; do
    hit "${grain%%:*}" "$grain_db" "$grain_length" "$grain_kind:${grain#*:}"
    grain_db=$((grain_db - 1))
  done
}

# mix [EFFECT...]: sums the layers and writes the sound.
mix() { sox -R -V1 -m "$layers"/*.wav "$out" gain -n -9 "$@"; }

# Effects for `mix`: the stone around the hero.
room="pad 0 0.3 reverb 25 60 40 100 0 -5"
hall="pad 0 1.2 reverb 60 50 90 100 10 -3"

calculate() { LC_ALL=C awk "BEGIN { print $1 }"; }

layer() {
  envelope=$1 at=$2 db=$3 length=$4 source=$5
  shift 5
  count=$((count + 1))
  # Repeatable noise is always the same noise, so each layer takes another stretch of it.
  skip=$(calculate "$count / 20")
  noise="synth $(calculate "$skip + $length")"
  case $source in
    band:*)
      band=${source#band:}
      source="$noise whitenoise trim $skip lowpass ${band%%:*} synth $length sine fmod ${band#*:}"
      ;;
    *:*) source="synth $length ${source%%:*} ${source#*:}" ;;
    *) source="$noise ${source}noise trim $skip" ;;
  esac
  sox -R -V1 -r 44100 -n -e float "$layers/$count.wav" $source gain -12 "$@" $envelope gain -n "$db" pad "$at"
}
