#!/usr/bin/env bash
# census.sh CENSUS: six runs of a census play every class, dungeon and difficulty, fresh and strong heroes,
# with and without random taps; the census counts their outcomes, a run that ends without a word among them,
# and their ways out, and names each run that sticks or says nothing with the command and the replay that
# play it again; --report says the same of the runs afterwards.
set -euo pipefail
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/tools" "$scratch/build"
cp "$1" "$scratch/tools/census"

# It plays nothing. Run k, with seed 10 + k, needs each way out a number of times of its own: k + 1 steps
# aside, 2k floor taps, k % 3 pauses and k × k offers. The run with seed 13 sticks, and the one with seed 14
# ends without a word, as a crash would.
bot=$scratch/build/mirefall-bot
cat >"$bot" <<'EOF'
#!/usr/bin/env bash
seed=$(grep -o -- '--seed [0-9]*' <<<"$*" | cut -d ' ' -f 2)
k=$((seed - 10))
((seed == 14)) && exit 134
echo "ways out: step-aside $((k + 1)) floor-tap $((2 * k)) pause-resume $((k % 3)) offer $((k * k))" >&2
if ((seed == 13)); then
  echo "stuck in frame 9: nothing has advanced for long" >&2
  echo 'replay: saves=$(mktemp -d) && cp -R "replay/saves/." "$saves" && mirefall-drive --seed 13 --saves "$saves" < "replay/script.txt"' >&2
  echo '{"outcome": "stuck"}'
  exit 1
fi
echo '{"outcome": "won"}'
EOF
chmod +x "$bot"

status=0
report=$("$scratch/tools/census" --runs 6 --seed 10 --jobs 2 --into "$scratch/runs")
orders=$(cat "$scratch"/runs/*/orders)
declare -A kinds=([--class]=6 [--dungeon]=3 [--difficulty]=3)
for option in "${!kinds[@]}"; do
  played=$(grep -o -- "$option [0-9]*" <<<"$orders" | sort -u | wc -l)
  if ((played != kinds[$option])); then
    echo "six runs play $played of the ${kinds[$option]} kinds of $option:"$'\n'"$orders"
    status=1
  fi
done
for option in --strong --monkey; do
  runs=$(grep -c -- "$option" <<<"$orders" || true)
  if ((runs == 0 || runs == 6)); then
    echo "$runs of six runs play $option:"$'\n'"$orders"
    status=1
  fi
done

# Runs 0 to 5, but for 4, which says nothing.
for line in '      4 won' '      1 stuck' '      1 no outcome' \
  '     16 step-aside' '     22 floor-tap' '      5 pause-resume' '     39 offer' \
  'stuck in frame 9: nothing has advanced for long' \
  '    build/mirefall-bot --class 4 --dungeon 1 --difficulty 0 --seed 13 --strong --monkey 20000' \
  "    in $scratch/runs/3/: saves=\$(mktemp -d) && cp -R \"replay/saves/.\"" \
  '    build/mirefall-bot --class 5 --dungeon 2 --difficulty 1 --seed 14 --monkey 20000'; do
  if ! grep -qF -- "$line" <<<"$report"; then
    echo "the census does not say \"$line\":"$'\n'"$report"
    status=1
  fi
done
if ! again=$("$scratch/tools/census" --report "$scratch/runs") || [[ ${again#*$'\n'} != "${report#*$'\n'}" ]]; then
  echo "--report says otherwise:"$'\n'"$again"
  status=1
fi
exit $status
