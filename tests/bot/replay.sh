#!/usr/bin/env bash
# replay.sh BUILD: the line with which the bot offers the replay of a run plays it again from the saved files
# that the run began with, so that it ends the same every time it runs.
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"
export TMPDIR=$scratch PATH=$build:$PATH

# A new paladin's first level, whose start writes his slot.
mirefall-bot --class 4 --dungeon 1 --difficulty 1 --seed 1 --levels 1 --record run >/dev/null 2>bot.err
line=$(sed -n 's/^replay: //p' bot.err)
echo state >>run/script.txt
first=$(bash -c "$line" | tail -n 1)
second=$(bash -c "$line" | tail -n 1)

status=0
if [[ $first != *'"dunge":2'* ]]; then
  echo "the replay \"$line\" does not end on the second level: $first"
  status=1
fi
if [[ $first != "$second" ]]; then
  echo "the replay \"$line\" ends otherwise the second time:"$'\n'"$first"$'\n'"$second"
  status=1
fi
exit $status
