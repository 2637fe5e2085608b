#!/usr/bin/env bash
# census.sh CENSUS: six runs of a census play every class, dungeon and difficulty, fresh and strong heroes,
# with and without random taps; the census counts their outcomes and ways out and names each stuck run with
# the command and the replay that play it again, and --report says the same of the runs afterwards.
set -euo pipefail
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/tools" "$scratch/build"
cp "$1" "$scratch/tools/census"

# It plays nothing: the run with seed 13 sticks, and every run needs a step aside.
bot=$scratch/build/mirefall-bot
cat >"$bot" <<'EOF'
#!/usr/bin/env bash
echo "ways out: step-aside 1 floor-tap 0 pause-resume 0 offer 0" >&2
if [[ " $* " == *" --seed 13 "* ]]; then
  echo "stuck in frame 9: nothing has advanced for long" >&2
  echo 'replay: mirefall-drive --seed 13 --saves "replay/saves" < "replay/script.txt"' >&2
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

for line in '      5 won' '      1 stuck' '      6 step-aside' 'stuck in frame 9: nothing has advanced for long' \
  '    build/mirefall-bot --class 4 --dungeon 1 --difficulty 0 --seed 13 --strong --monkey 20000' \
  "    in $scratch/runs/3/: mirefall-drive --seed 13"; do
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
