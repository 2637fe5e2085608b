#!/bin/sh
# desktop_entry.sh BUILD VALIDATE DATADIR SIZE...: an install puts the game in the desktop's menu, under an icon of
# every size, with an entry that the desktop accepts and that starts the installed game, which finds its assets.
set -eu
build=$1 validate=$2 datadir=$3
shift 3
status=0

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# Home folders may have spaces in their names.
prefix="$scratch/my games"
cmake --install "$build" --prefix "$prefix" >/dev/null
share=$prefix/$datadir

entry=$share/applications/mirefall.desktop
if [ ! -f "$entry" ]; then
  echo "the install put no entry in $share/applications"
  exit 1
fi
if ! complaints=$("$validate" "$entry" 2>&1) || [ -n "$complaints" ]; then
  echo "$complaints"
  status=1
fi

icon=$(sed -n 's/^Icon=//p' "$entry")
for size in "$@"; do
  file=$share/icons/hicolor/${size}x$size/apps/$icon.png
  # A PNG's width and height are the two big-endian words after its first 16 bytes.
  drawn=$(od -An -tu1 -j16 -N8 "$file" 2>/dev/null |
    awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4 "x" $5 * 16777216 + $6 * 65536 + $7 * 256 + $8 }')
  if [ "$drawn" != "${size}x$size" ]; then
    echo "$file: '$drawn', not ${size}x$size"
    status=1
  fi
done

program=$(sed -n 's/^Exec=//p' "$entry" | sed 's/^"\(.*\)"$/\1/')
case $program in
  "$prefix"/*) ;;
  *)
    echo "Exec names '$program', not a program of the install in $prefix"
    exit 1
    ;;
esac
# Started from elsewhere, the game finds its assets and is still playing when told to stop.
cd /
ended=0
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 2 "$program" --saves "$scratch/saves" || ended=$?
if [ "$ended" -ne 124 ]; then
  echo "$program ended by itself, with $ended"
  status=1
fi
exit $status
